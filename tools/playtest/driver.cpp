/*
 * Plays the game from a script of one-line commands and reports whether every command held. Run
 * reads the lines, RunLine turns a returned text or a thrown exception into a printed failure, and
 * Execute opens the host on demand and picks the method for the command. Game time moves only
 * through Frame, one fixed step at a time, so input queued on the host's pending input takes
 * effect with the next frame. Along the way Frame lets Watch sample the fight and the forge, which
 * Healthy judges later. Restart replaces the process and resumes the script behind its own line.
 */
#include "tools/playtest/driver.h"

#include <unistd.h>
#include <algorithm>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "core/encrypt_utils.h"
#include "core/time_manager.h"
#include "game/battle/controller/battle_controller.h"
#include "game/battle/units/base_character.h"
#include "game/data/dev/hack_game.h"
#include "game/data/player/player_model.h"
#include "game/screens/forge/forge_ui.h"
#include "platform/base/clock.h"
#include "platform/base/dev_commands.h"
#include "platform/base/log.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/screen.h"
#include "platform/canvas/text/text.h"
#include "platform/content/content.h"
#include "platform/render/graphics.h"
#include "platform/scene/world.h"
#include "platform/sdl/png_writer.h"
#include "platform/services/event_log.h"
#include "platform/services/local_ads.h"
#include "platform/services/local_consent.h"
#include "platform/services/local_remote_config.h"
#include "platform/storage/preference_store.h"
#include "scenes/scenes.h"
#include "tools/playtest/object_path.h"
#include "ui/ui_popup.h"

namespace playtest {

using engine::Object;
using engine::Vec2;
namespace fs = std::filesystem;

namespace {
// Every duration in a script is turned into a count of these steps, so a run depends on game time
// and not on the speed of the machine.
constexpr float kStep = 1.0f / 60.0f;

// A run of frames builds the draw lists on one frame in four, and on its last. Painting has no say in what
// the game does, and without a device most of a frame's work is painting: long runs go faster, every screen
// they reach is still painted, and a screenshot afterwards finds the last frame's list. The drawing switch
// is put back as it was when the run ends.
class SampledPainting {
 public:
  // The switch is read once, here. A host that was not drawing before the run therefore stays
  // without drawing for all of it.
  explicit SampledPainting(int frames) : frames_(frames), drawing_(engine::render::Graphics::Drawing()) {}
  ~SampledPainting() { engine::render::Graphics::SetDrawing(drawing_); }
  SampledPainting(const SampledPainting&) = delete;
  SampledPainting& operator=(const SampledPainting&) = delete;

  // Before frame `i` of the run.
  void Before(int i) const {
    // For a run of 10 frames this paints frames 0, 4, 8 and 9.
    engine::render::Graphics::SetDrawing(drawing_ && (i % 4 == 0 || i + 1 == frames_));
  }

 private:
  int frames_;
  bool drawing_;
};

// Splits at any run of white space and knows no quotes. An argument that holds spaces must
// therefore come last on its line and be read with RestAfter.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The rest of the line after the first `n` words.
std::string RestAfter(const std::string& line, int n) {
  // Each round skips the blanks before a word and then the word itself. For "set key {"a": 1}" and
  // n = 2 the position ends behind "key", and the result is {"a": 1} with its inner space kept. A
  // line that ends with its n-th word gives an empty text.
  size_t pos = 0;
  for (int i = 0; i < n; ++i) {
    pos = line.find_first_not_of(" \t", pos);
    pos = line.find_first_of(" \t", pos);
    if (pos == std::string::npos) return "";
  }
  pos = line.find_first_not_of(" \t", pos);
  return pos == std::string::npos ? "" : line.substr(pos);
}

// Writes a line break as the two characters \n and drops carriage returns, so that a value takes
// exactly one line of the output.
std::string OneLine(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n')
      out += "\\n";
    else if (c != '\r')
      out += c;
  }
  return out;
}

// A canvas object is shown when its canvas shows it; an object of the world, when it is active.
bool Shown(const Object& o) {
  if (!IsVisible(o)) return false;
  engine::Canvas* canvas = engine::Canvas::Of(o);
  return !canvas || canvas->IsVisible(o);
}
}  // namespace

Driver::Driver(Options options) : options_(std::move(options)) {
  // After a restart the folder made by the earlier process arrives as saveDir with the temporary
  // flag. Taking it over here makes this process the one that removes it.
  if (options_.temporarySave) tempSave_ = options_.saveDir;
  // The same seed, 1 by default, goes to the monkey and to the game, so a failing random run can
  // be played again.
  monkeyRandom_.seed(options_.seed.value_or(1));
  // Every message goes to stderr and into logLines_, informational ones too, since LogCount and
  // Logged search them all. The kind is the index into the names, so their order must follow the
  // enum's.
  engine::Log::SetSink([this](engine::LogKind kind, std::string_view message) {
    const char* names[] = {"info", "warning", "error", "exception"};
    std::fprintf(stderr, "[%s] %.*s\n", names[static_cast<int>(kind)], static_cast<int>(message.size()),
                 message.data());
    std::fflush(stderr);
    logLines_.emplace_back(message);
  });
  engine::EventLog::KeepUnread();
}

Driver::~Driver() {
  // Quitting can still write to the save, so it comes before the folder is removed. Run has
  // normally quit the host already, which makes this a second call.
  host_.Quit();
  if (!tempSave_.empty()) {
    // With an error code the removal does not throw, as a destructor must not.
    std::error_code ec;
    fs::remove_all(tempSave_, ec);
  }
}

// Opens the host for the first command that needs it and does nothing from then on. After a
// failure open_ stays false, so the next command tries again.
bool Driver::EnsureOpen(std::string& error) {
  if (open_) return true;
  app::HostOptions host;
  host.display = app::Display::Offscreen;
  host.width = options_.width;
  host.height = options_.height;
  host.seed = options_.seed.value_or(1);
  // A given time wins, which is how Restart hands its clock to the next process. Otherwise the run
  // begins at the present whole second.
  host.fixedClock = options_.now.value_or(std::floor(engine::Clock::UnixSeconds()));
  host.contentDir = options_.contentDir;
  // Without a save folder the run gets one of its own, named by the process id so that runs side
  // by side do not share it. Setting tempSave_ also marks it for removal in the destructor.
  if (options_.saveDir.empty()) {
    tempSave_ = fs::temp_directory_path() / ("brick-and-bone-playtest-" + std::to_string(::getpid()));
    fs::create_directories(tempSave_);
    host.saveDir = tempSave_;
  } else {
    host.saveDir = options_.saveDir;
  }
  // Only an error text that mentions the display leads to the second try, which keeps the other
  // options and asks for no display. Any other error would come back in the same way, so it is
  // returned at once.
  if (!host_.Open(host, error)) {
    // Without drawing the driver still plays; only screenshots need a device.
    if (error.find("display") == std::string::npos) return false;
    engine::Log::Info("playtest: no offscreen device (" + error + "); screenshots are off");
    host.display = app::Display::None;
    error.clear();
    if (!host_.Open(host, error)) return false;
  }
  open_ = true;
  return true;
}

void Driver::Frame() {
  // The clock moves before the host's frame, so the game sees the new time within it. All the
  // driver's frames pass through here. The watch below looks at every 30th, and Watch counts its
  // time in the same 30 steps, so the two numbers must change together.
  engine::Clock::Advance(kStep);
  host_.Frame(kStep, false);
  // The watch looks at the fight and the forge of "Main"; before it (a loading screen that stops, say) it
  // would make the campaign's record by reading it.
  if (started_ && ++watchFrame_ % 30 == 0 && engine::World::ActiveScene().Name() == scenes::MainScene())
    Watch();
}

void Driver::Frames(double seconds) {
  // Rounding matters, because the float step is slightly more than 1/60: 1.5 s divided by it gives
  // 89.999995, which truncation would make 89 frames instead of 90.
  int frames = static_cast<int>(std::lround(seconds / kStep));
  const SampledPainting painting(frames);
  // A game that asks to quit ends the run early, and that is not a failure.
  for (int i = 0; i < frames && !host_.QuitRequested(); ++i) {
    painting.Before(i);
    Frame();
  }
}

// Returns whether the script should go on, not whether the line held. Catching here lets the
// commands throw freely: a missing argument or a number that does not parse becomes an ordinary
// failure of its line.
bool Driver::RunLine(const std::string& line, bool stopOnFailure) {
  std::optional<std::string> failure;
  try {
    failure = Execute(line);
  } catch (const std::exception& e) {
    failure = e.what();
  }
  if (failure) {
    // Stays set for the rest of the run, so a script that goes on after a failure still ends with
    // status 1.
    failed_ = true;
    std::printf("FAILED: %s: %s\n", line.c_str(), failure->c_str());
  }
  std::fflush(stdout);
  return !(failure && stopOnFailure);
}

// Reads the script line by line, gathers repeat blocks and sends everything else to RunLine. The
// result is the exit status: 0 when nothing failed, otherwise 1.
int Driver::Run(std::istream& in, bool stopOnFailure) {
  // The lines of an open "repeat N" block, played N times at its "end".
  std::optional<int> repeats;
  std::vector<std::string> block;
  for (std::string line; std::getline(in, line);) {
    if (++line_ <= options_.resumeAfter) continue;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    line = line.substr(first);
    const auto words = Words(line);
    // Checked before the gathering below, so a repeat inside an open block is reported here and
    // does not become one of its lines.
    if (words[0] == "repeat") {
      if (repeats || words.size() != 2) {
        failed_ = true;
        std::printf("FAILED: %s: repeat N opens one block, closed by end\n", line.c_str());
        if (stopOnFailure) break;
        continue;
      }
      repeats = std::stoi(words[1]);
      block.clear();
      continue;
    }
    // A block of two lines under "repeat 3" runs six lines, and a count of 0 runs none. An "end"
    // with no open block falls through to Execute and fails there like any unknown word.
    if (repeats && words[0] == "end") {
      bool go = true;
      for (int i = 0; go && i < *repeats; ++i)
        for (const std::string& inner : block)
          if (!(go = RunLine(inner, stopOnFailure))) break;
      // Closes the block before the result is looked at, so the following lines run directly
      // again.
      repeats.reset();
      if (!go) break;
      continue;
    }
    if (repeats) {
      // A new process could not find its place inside a block.
      if (words[0] == "restart" || words[0] == "crash") {
        failed_ = true;
        std::printf("FAILED: %s: %s cannot stand inside a repeat block\n", line.c_str(), words[0].c_str());
        if (stopOnFailure) break;
        continue;
      }
      block.push_back(line);
      continue;
    }
    if (!RunLine(line, stopOnFailure)) break;
  }
  // Errors the game logged fail the run even when each command held, unless the script used
  // "logged" and so showed that it expects them.
  if (!failed_ && !errorsAsked_ && engine::Log::ErrorCount() > 0) {
    std::printf("FAILED: the game logged %d error(s)\n", engine::Log::ErrorCount());
    failed_ = true;
  }
  std::fflush(stdout);
  host_.Quit();
  return failed_ ? 1 : 0;
}

// Returns nothing on success and the reason on failure. The order of the tests is part of the
// rules: "kill" comes before the host is opened, the commands up to "event" also work before the
// game has started, and all below the started_ test need a running game. The line must hold at
// least one word, which Run ensures by skipping blank ones.
std::optional<std::string> Driver::Execute(const std::string& line) {
  auto words = Words(line);
  const std::string& cmd = words[0];
  // The command itself is words[0], so n arguments need n + 1 words.
  auto need = [&](size_t n) {
    if (words.size() < n + 1) throw std::runtime_error("needs " + std::to_string(n) + " argument(s)");
  };
  std::string error;
  // Ends the process on the spot: no destructor runs and the host does not quit, so the save holds
  // only what was committed by then. The streams are flushed by hand because _exit does not do it.
  if (cmd == "kill") {
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(0);
  }
  if (!EnsureOpen(error)) return error;

  if (cmd == "restart") return Restart(line_, words.size() > 1 ? std::stod(words[1]) : 0.0);
  if (cmd == "crash") return Restart(line_, words.size() > 1 ? std::stod(words[1]) : 0.0, /*quit=*/false);
  if (cmd == "set") {
    need(1);
    return Set(words[1], RestAfter(line, 2));
  }
  if (cmd == "setraw") {
    need(1);
    return SetRaw(words[1], RestAfter(line, 2));
  }
  if (cmd == "get") {
    need(1);
    return Get(words[1], words.size() > 2 ? std::optional<std::string>(RestAfter(line, 2)) : std::nullopt);
  }
  if (cmd == "keys") {
    // Every stored key, one a line; works before start too.
    for (const std::string& key : engine::PreferenceStore::Main().Keys()) std::printf("%s\n", key.c_str());
    return std::nullopt;
  }
  if (cmd == "mark") {
    need(1);
    if (words[1].starts_with("@")) return MarkShown(words[1].substr(1));
    return Mark(words[1]);
  }
  if (cmd == "delta") {
    need(3);
    // "@PATH" stands for the number a text showed when it was marked (a random reward, say).
    if (words[3].starts_with("@")) {
      auto shown = shownNumbers_.find(words[3].substr(1));
      if (shown == shownNumbers_.end()) return words[3].substr(1) + " was not marked";
      return Delta(words[1], words[2], shown->second);
    }
    return Delta(words[1], words[2], std::stod(words[3]));
  }
  if (cmd == "logcount") {
    need(2);
    return LogCount(words[1], std::stoi(words[2]));
  }
  if (cmd == "start") return Start(words.size() > 1 ? words[1] : scenes::MainScene());
  if (cmd == "services") return Services(words, line);
  if (cmd == "events") return Events();
  if (cmd == "event") {
    need(1);
    return Event(RestAfter(line, 1));
  }
  if (!started_) return "the game has not started";
  if (cmd == "wait") {
    need(1);
    Frames(std::stod(words[1]));
    return std::nullopt;
  }
  if (cmd == "tap") return Tap(words);
  if (cmd == "tapwhen") {
    need(1);
    return TapWhen(words[1], words.size() > 2 ? std::stod(words[2]) : 30.0);
  }
  if (cmd == "poke") {
    need(1);
    return Poke(words[1]);
  }
  if (cmd == "drag") return Drag(words);
  if (cmd == "type") {
    // The text reaches the game with the frame below. Spaces inside it are kept.
    host_.PendingInput().text += RestAfter(line, 1);
    Frame();
    return std::nullopt;
  }
  if (cmd == "key") {
    // A key press, repeated COUNT times in one frame: backspace, delete, left, right, home, end, enter,
    // escape.
    static const std::pair<const char*, engine::Key> kKeys[] = {
        {"backspace", engine::Key::Backspace}, {"delete", engine::Key::Delete}, {"left", engine::Key::Left},
        {"right", engine::Key::Right},         {"home", engine::Key::Home},     {"end", engine::Key::End},
        {"enter", engine::Key::Enter},         {"escape", engine::Key::Escape}};
    if (words.size() < 2) return "key takes a key name and an optional count";
    const auto* found = std::find_if(std::begin(kKeys), std::end(kKeys),
                                     [&](const auto& entry) { return words[1] == entry.first; });
    if (found == std::end(kKeys)) return "unknown key " + words[1];
    const int count = words.size() > 2 ? std::stoi(words[2]) : 1;
    for (int i = 0; i < count; ++i) host_.PendingInput().keys.push_back(found->second);
    Frame();
    return std::nullopt;
  }
  if (cmd == "texts") return Texts(words.size() > 1 ? words[1] : "");
  if (cmd == "buttons") return Buttons();
  if (cmd == "where") {
    // Where a tap on the object would land, in screen pixels, and the screen's size: another program
    // scales the point to a real window of the same aspect and clicks there.
    need(1);
    Object* o = Find(words[1]);
    if (!o || !Shown(*o)) return "not visible";
    if (!engine::EventSystem::IsReachable(*o)) return "covered by something else";
    Vec2 point = engine::Canvas::Of(*o)->CanvasToScreen(engine::EventSystem::CenterOf(*o));
    std::printf("%.0f %.0f %d %d\n", point.x, point.y, engine::Screen::Width(), engine::Screen::Height());
    return std::nullopt;
  }
  if (cmd == "gone") {
    // The opposite of until's test, at once: nothing visible matches the path.
    need(1);
    Object* o = Find(words[1]);
    return o && Shown(*o) ? std::optional<std::string>("still visible") : std::nullopt;
  }
  if (cmd == "expect") {
    need(2);
    return Expect(words[1], RestAfter(line, 2));
  }
  if (cmd == "until") {
    need(1);
    return Until(words[1], words.size() > 2 ? std::stod(words[2]) : 30.0);
  }
  if (cmd == "inside") {
    need(1);
    return Inside(words[1], words.size() > 2 ? words[2] : "");
  }
  if (cmd == "above") {
    need(2);
    return Above(words[1], words[2]);
  }
  if (cmd == "share") {
    need(3);
    return Share(words[1], std::stod(words[2]), std::stod(words[3]));
  }
  if (cmd == "shot") {
    need(1);
    return Shot(words[1]);
  }
  if (cmd == "dev") {
    need(1);
    // The game registers its developer commands only here, on the first use; the shipped game has none.
    static const bool registered = (Games::RegisterDevCommands(), true);
    (void)registered;
    // The words after the command's name become its arguments, so none of them can hold a space.
    std::vector<std::string> args(words.begin() + 2, words.end());
    std::string out = engine::DevCommands::Run(words[1], args);
    if (!out.empty()) std::printf("%s\n", out.c_str());
    // One frame passes before the next line, so the game has run once with whatever the command
    // changed.
    Frame();
    return std::nullopt;
  }
  if (cmd == "mine") return Mine(words);
  if (cmd == "monkey") {
    need(1);
    return Monkey(std::stod(words[1]));
  }
  if (cmd == "logged") {
    need(1);
    return Logged(RestAfter(line, 1));
  }
  if (cmd == "healthy") return Healthy(words.size() > 1 ? std::stod(words[1]) : 120.0);
  return "unknown command";
}

// The text is stored as given, without a check that it is JSON or fits the record. It is committed
// at once and so also survives a "kill" on the next line.
std::optional<std::string> Driver::Set(const std::string& key, const std::string& text) {
  if (started_) return "set works before start only";
  // The value is stored as the game stores its own: encrypted text.
  engine::PreferenceStore::Main().SetString(key, Korvex::Core::EncryptUtils::Encrypt(text));
  engine::PreferenceStore::Main().Commit();
  return std::nullopt;
}

// Prints the value first and compares afterwards, so the output shows it in either case. The
// expected text needs only to occur somewhere in the value.
std::optional<std::string> Driver::Get(const std::string& key, const std::optional<std::string>& expected) {
  auto& store = engine::PreferenceStore::Main();
  // An absent key reads as this word, so "get KEY <absent>" checks that nothing was stored.
  std::string value = "<absent>";
  if (store.HasKey(key)) {
    std::string stored = store.GetString(key);
    try {
      value = stored.empty() ? "" : OneLine(Korvex::Core::EncryptUtils::Decrypt(stored));
    } catch (const std::exception& e) {
      return std::string("the stored value does not decrypt: ") + e.what();
    }
  }
  std::printf("%s\n", value.c_str());
  if (expected && value.find(*expected) == std::string::npos) return "the stored value is \"" + value + "\"";
  return std::nullopt;
}

namespace {
// The decrypted stored value, or nothing when the key is absent.
std::optional<std::string> StoredText(const std::string& key) {
  auto& store = engine::PreferenceStore::Main();
  if (!store.HasKey(key)) return std::nullopt;
  std::string stored = store.GetString(key);
  // An empty value stays empty and is not given to the cipher. Decrypting may throw, so callers
  // catch and name the fault in their own words.
  return stored.empty() ? std::string() : Korvex::Core::EncryptUtils::Decrypt(stored);
}

// Reads a number from a stored JSON text without throwing. The field "." means the value itself:
// "250" with "." gives 250, and {"CurrentLevel":19} with "CurrentLevel" gives 19. Only fields of
// the outermost object are found; anything missing or not a number gives nothing.
std::optional<double> NumberAt(const std::string& text, const std::string& field) {
  nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
  if (value.is_discarded()) return std::nullopt;
  if (field != ".") {
    if (!value.is_object() || !value.contains(field)) return std::nullopt;
    // The JSON type takes the assigned value as a copy, so the field is copied out before the
    // object that holds it is replaced.
    value = value[field];
  }
  if (!value.is_number()) return std::nullopt;
  return value.get<double>();
}
}  // namespace

// Remembers the record's present text for Delta and the end of the log for LogCount. Each key
// keeps its own text, but there is one place in the log, that of the latest mark. When the key is
// absent or does not decrypt, neither changes.
std::optional<std::string> Driver::Mark(const std::string& key) {
  try {
    std::optional<std::string> text = StoredText(key);
    if (!text) return "nothing is stored under " + key;
    marks_[key] = *text;
    logMark_ = logLines_.size();
  } catch (const std::exception& e) {
    return std::string("the stored value does not decrypt: ") + e.what();
  }
  return std::nullopt;
}

std::optional<std::string> Driver::MarkShown(const std::string& path) {
  if (!started_) return "the game has not started";
  Object* o = Find(path);
  engine::Text* text = o && Shown(*o) ? o->GetInChildren<engine::Text>() : nullptr;
  if (!text) return "no visible text at " + path;
  const std::string& value = text->Value();
  // Reading starts at the first digit or minus and stops where the number ends, so "+150 gems"
  // gives 150. The number is kept under the path, for a later delta that names it with "@". The
  // mark in the log does not move.
  const size_t digit = value.find_first_of("-0123456789");
  if (digit == std::string::npos) return "no number in \"" + OneLine(value) + "\"";
  shownNumbers_[path] = std::stod(value.substr(digit));
  std::printf("%s shows %g\n", path.c_str(), shownNumbers_[path]);
  return std::nullopt;
}

// Compares the record now with its text at the mark. The mark stays, so two deltas in a row both
// count from the same point: after 100 was marked, a first drop to 85 is -15 and a further drop to
// 80 is -20.
std::optional<std::string> Driver::Delta(const std::string& key, const std::string& field, double change) {
  auto mark = marks_.find(key);
  if (mark == marks_.end()) return key + " was not marked";
  std::optional<std::string> now;
  try {
    now = StoredText(key);
  } catch (const std::exception& e) {
    return std::string("the stored value does not decrypt: ") + e.what();
  }
  if (!now) return "nothing is stored under " + key;
  std::optional<double> before = NumberAt(mark->second, field);
  std::optional<double> after = NumberAt(*now, field);
  if (!before || !after) return "no number at " + field + " in \"" + OneLine(*now) + "\"";
  std::printf("%s %s: %g -> %g\n", key.c_str(), field.c_str(), *before, *after);
  // The comparison is exact, which suits counts, since whole numbers of ordinary size subtract
  // without error in a double.
  if (*after - *before != change) return fmt::format("it changed by {}, not {}", *after - *before, change);
  return std::nullopt;
}

// Wants exactly this many lines, so a count of 0 proves that something was not logged. A line that
// holds the text twice counts once.
std::optional<std::string> Driver::LogCount(const std::string& text, int count) {
  int found = 0;
  for (size_t i = std::min(logMark_, logLines_.size()); i < logLines_.size(); ++i)
    if (logLines_[i].find(text) != std::string::npos) ++found;
  std::printf("%d lines with \"%s\"\n", found, text.c_str());
  if (found != count) return fmt::format("{} lines with \"{}\" since the mark, not {}", found, text, count);
  return std::nullopt;
}

std::optional<std::string> Driver::Start(const std::string& main) {
  if (started_) return "already started";
  // Set before the first frame, so Frame counts towards the watch from the start, and a second
  // "start" is refused even when the scene never came.
  started_ = true;
  // The main scene starts through the loading scene; any other scene is opened at once.
  host_.Start(main == scenes::MainScene() ? std::string() : main);
  // Until the scene has run for 1.5 s.
  for (int i = 0; i < 60 * 120 && engine::World::ActiveScene().Name() != main; ++i) Frame();
  // The loop above gives up after 7,200 frames, which are two minutes of game time.
  if (engine::World::ActiveScene().Name() != main) return "the scene \"" + main + "\" never loaded";
  Frames(1.5);
  return std::nullopt;
}

// Starts the driver anew in place of this process, so that static state of the game is gone as it
// would be after a real start. On success it does not return; a returned text is always a failure.
std::optional<std::string> Driver::Restart(int line, double secondsAway, bool quit) {
  // Written as a negation so that a NaN is refused together with negative numbers.
  if (!(secondsAway >= 0)) return "restart takes the seconds away, 0 or more";
  // The new process reads the script again from the top and skips to its place, which it can do
  // only with a file.
  if (options_.script.empty()) return "restart needs a script file";
  // The count of errors ends with this process, so Run's check at the end could no longer see
  // them. They have to fail the script here.
  if (!errorsAsked_ && engine::Log::ErrorCount() > 0)
    return "the game logged " + std::to_string(engine::Log::ErrorCount()) + " error(s)";
  const fs::path save = tempSave_.empty() ? options_.saveDir : tempSave_;
  // The clock goes on from where this run left it, after the time away.
  const double now = std::floor(engine::Clock::UnixSeconds() + secondsAway);
  // Without the quit, only what the frames have committed is on the save, as after a kill.
  if (quit) host_.Quit();
  std::vector<std::string> args = {"playtest",          "--save",         save.string(),       "--now",
                                   std::to_string(now), "--resume-after", std::to_string(line)};
  if (options_.seed) args.insert(args.end(), {"--seed", std::to_string(*options_.seed)});
  if (!options_.contentDir.empty()) args.insert(args.end(), {"--content", options_.contentDir.string()});
  args.insert(args.end(), {"--size", std::to_string(options_.width), std::to_string(options_.height)});
  // The exec runs no destructor, so the folder is still there, and this flag hands the duty of
  // removing it to the new process.
  if (!tempSave_.empty()) args.push_back("--temporary-save");
  args.push_back(options_.script.string());
  // The pointers lead into the strings of args, which must not change or grow from here to the
  // exec. The closing null is required by execv.
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  // Text still in the stream buffers would be lost with the old process image.
  std::fflush(stdout);
  std::fflush(stderr);
  ::execv("/proc/self/exe", argv.data());
  return std::string("the driver could not start again: ") + std::strerror(errno);
}

// Presses a point given in canvas units, which the first canvas turns into screen pixels. With no
// canvas the point is taken as pixels already.
void Driver::PressAt(Vec2 canvasPoint) {
  engine::Canvas* canvas = engine::Canvas::All().empty() ? nullptr : engine::Canvas::All().front();
  Vec2 screen = canvas ? canvas->CanvasToScreen(canvasPoint) : canvasPoint;
  auto& input = host_.PendingInput();
  // All three events go into one frame, in the order a real pointer would send them: it arrives,
  // goes down and comes up on the same point.
  input.pointer.push_back({engine::PointerKind::Move, screen, 0, 0});
  input.pointer.push_back({engine::PointerKind::Down, screen, 0, 0});
  input.pointer.push_back({engine::PointerKind::Up, screen, 0, 0});
  Frame();
}

std::optional<std::string> Driver::Tap(const std::vector<std::string>& args) {
  // The form with two numbers presses the point whatever lies there. Only the form with a path
  // checks that its object is visible and not covered.
  if (args.size() == 3) {
    PressAt({std::stof(args[1]), std::stof(args[2])});
    return std::nullopt;
  }
  if (args.size() != 2) return "tap PATH, or tap X Y";
  Object* o = Find(args[1]);
  if (!o || !Shown(*o)) return "not visible";
  if (!engine::EventSystem::IsReachable(*o)) return "covered by something else";
  PressAt(engine::EventSystem::CenterOf(*o));
  return std::nullopt;
}

std::optional<std::string> Driver::TapWhen(const std::string& paths, double seconds) {
  int frames = static_cast<int>(std::lround(seconds / kStep));
  // The bound is inclusive, so the paths are tried once more after the last frame, and a wait of 0
  // s still tries them once.
  for (int i = 0; i <= frames; ++i) {
    // Unlike tap's first visible match, the first alternative a tap would reach: a popup that fades out is
    // still visible but no longer takes the tap.
    for (size_t begin = 0; begin <= paths.size();) {
      // For "A|B" the first round takes "A" up to the bar at 1 and the second takes "B" up to the
      // end at 3; begin then becomes 4, past the length, and the loop ends. Earlier alternatives
      // win when several can be tapped.
      size_t bar = std::min(paths.find('|', begin), paths.size());
      Object* o = Find(paths.substr(begin, bar - begin));
      if (o && Shown(*o) && engine::EventSystem::IsReachable(*o)) {
        PressAt(engine::EventSystem::CenterOf(*o));
        return std::nullopt;
      }
      begin = bar + 1;
    }
    Frame();
  }
  return "nothing to tap after " + std::to_string(seconds) + " s";
}

// Presses the object's middle without asking whether something covers it, unlike Tap. A script can
// use it to see that a cover really takes the press.
std::optional<std::string> Driver::Poke(const std::string& path) {
  Object* o = Find(path);
  if (!o || !Shown(*o)) return "not visible";
  PressAt(engine::EventSystem::CenterOf(*o));
  return std::nullopt;
}

// Spreads the gesture over 14 frames: one for the press, 12 for the moves and one for the release.
// The distance is in canvas units, so a DX of 120 moves 10 units a frame.
std::optional<std::string> Driver::Drag(const std::vector<std::string>& args) {
  if (args.size() != 4) return "drag PATH DX DY";
  Object* o = Find(args[1]);
  if (!o || !Shown(*o)) return "not visible";
  engine::Canvas* canvas = engine::Canvas::Of(*o);
  Vec2 from = engine::EventSystem::CenterOf(*o);
  Vec2 delta{std::stof(args[2]), std::stof(args[3])};
  auto& input = host_.PendingInput();
  input.pointer.push_back({engine::PointerKind::Down, canvas->CanvasToScreen(from), 0, 0});
  Frame();
  constexpr int kSteps = 12;
  for (int i = 1; i <= kSteps; ++i) {
    // Each point is computed from the start and not from the one before, so rounding does not add
    // up, and the last move lies where the release follows.
    Vec2 at = from + delta * (static_cast<float>(i) / kSteps);
    host_.PendingInput().pointer.push_back({engine::PointerKind::Move, canvas->CanvasToScreen(at), 0, 0});
    Frame();
  }
  host_.PendingInput().pointer.push_back(
      {engine::PointerKind::Up, canvas->CanvasToScreen(from + delta), 0, 0});
  Frame();
  return std::nullopt;
}

std::optional<std::string> Driver::Texts(const std::string& path) {
  std::vector<Object*> roots;
  if (!path.empty()) {
    roots = FindAll(path);
    if (roots.empty()) return "not visible";
  }
  auto print = [](const Object& o) {
    for (auto* text : o.GetAll<engine::Text>())
      if (text->Enabled() && Shown(o))
        std::printf("%s\t%s\n", PathOf(o).c_str(), OneLine(text->Value()).c_str());
  };
  // Without a path both scenes are listed. A path that matched nothing has already returned above,
  // so no roots here means that none were asked for.
  if (roots.empty()) {
    for (engine::Scene* scene : {&engine::World::ActiveScene(), &engine::World::PersistentScene()})
      for (Object* root : scene->Roots())
        root->Walk(false, [&](const Object& o) {
          print(o);
          return true;
        });
  } else {
    for (Object* root : roots)
      root->Walk(false, [&](const Object& o) {
        print(o);
        return true;
      });
  }
  return std::nullopt;
}

std::optional<std::string> Driver::Buttons() {
  for (engine::Scene* scene : {&engine::World::ActiveScene(), &engine::World::PersistentScene()})
    for (Object* root : scene->Roots())
      root->Walk(false, [&](const Object& o) {
        auto* button = o.Get<engine::Button>();
        // The tests add up to what a tap can really use: the button is active, takes input, is
        // visible and is not covered.
        if (button && button->IsActiveAndEnabled() && button->IsInteractable() && Shown(o) &&
            engine::EventSystem::IsReachable(o))
          std::printf("%s\n", PathOf(o).c_str());
        return true;
      });
  return std::nullopt;
}

// Succeeds as soon as one visible text under any matching object contains the wanted part. The
// comparison uses the raw value, while the texts collected for the message are put on one line.
std::optional<std::string> Driver::Expect(const std::string& path, const std::string& text) {
  auto roots = FindAll(path);
  if (roots.empty()) return "not visible";
  std::string seen;
  for (Object* root : roots) {
    bool found = false;
    root->Walk(false, [&](const Object& o) {
      for (auto* t : o.GetAll<engine::Text>()) {
        if (!t->Enabled() || !Shown(o)) continue;
        if (t->Value().find(text) != std::string::npos) found = true;
        // The length is tested before adding, so the list may pass 300 characters by one text and
        // then stops growing.
        if (seen.size() < 300) seen += (seen.empty() ? "" : " | ") + OneLine(t->Value());
      }
      return !found;
    });
    if (found) return std::nullopt;
  }
  return "no visible text contains \"" + text + "\" (seen: " + seen + ")";
}

namespace {
// The visible object's rectangle in canvas units, the window's and the part of the window that its safe
// area leaves to the game (above the banner strip).
struct Bounds {
  engine::Rect rect, window, safe;
};
// Fills the bounds and returns nothing, or returns the reason and leaves them as they were. An
// object of the world without a canvas cannot be measured.
std::optional<std::string> Measure(Object* o, Bounds& bounds) {
  if (!o || !Shown(*o)) return "not visible";
  engine::Canvas* canvas = engine::Canvas::Of(*o);
  if (!canvas || !o->Rect()) return "not on a canvas";
  bounds.rect = o->Rect()->WorldRect();
  const Vec2 size = canvas->Size();
  // Canvas units have their origin in the middle and y pointing up: a canvas of 1000 by 2000 runs
  // from -500 to 500 and from -1000 to 1000.
  bounds.window = {-size.x / 2, -size.y / 2, size.x, size.y};
  const engine::Rect area = engine::Screen::SafeArea();
  const Vec2 topLeft = canvas->ScreenToCanvas({area.x, area.y});
  const Vec2 bottomRight = canvas->ScreenToCanvas({area.XMax(), area.YMax()});
  // Screen y points down, so the area's y is its upper edge and becomes the larger value on the
  // canvas. With a strip of 100 units kept free at the bottom of a canvas 2000 high, the top is
  // 1000 and the bottom -900, which gives y = -900 and a height of 1900.
  bounds.safe = {topLeft.x, bottomRight.y, bottomRight.x - topLeft.x, topLeft.y - bottomRight.y};
  return std::nullopt;
}

std::string Describe(const engine::Rect& r) {
  return fmt::format("({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", r.x, r.y, r.XMax(), r.YMax());
}
}  // namespace

std::optional<std::string> Driver::Inside(const std::string& path, const std::string& outer) {
  Bounds object, around;
  if (auto error = Measure(Find(path), object)) return error;
  // The safe area is the default frame. When an outer object is named, measuring it overwrites
  // this rectangle.
  around.rect = object.safe;
  if (!outer.empty())
    if (auto error = Measure(Find(outer), around)) return outer + ": " + *error;
  const engine::Rect& r = object.rect;
  const engine::Rect& a = around.rect;
  // One canvas unit of overlap on each side is forgiven, so rounding in the layout does not fail
  // the check.
  constexpr float kSlack = 1;
  if (r.x < a.x - kSlack || r.y < a.y - kSlack || r.XMax() > a.XMax() + kSlack ||
      r.YMax() > a.YMax() + kSlack)
    return Describe(r) + " reaches out of " + (outer.empty() ? "the window's safe area " : outer + " ") +
           Describe(a);
  return std::nullopt;
}

std::optional<std::string> Driver::Above(const std::string& upper, const std::string& lower) {
  Bounds top, bottom;
  if (auto error = Measure(Find(upper), top)) return upper + ": " + *error;
  if (auto error = Measure(Find(lower), bottom)) return lower + ": " + *error;
  // Neighbouring bands share their outlines.
  constexpr float kOutlines = 24;
  // With y pointing up, the lower edge of the upper object is held against the upper edge of the
  // lower one. If that edge is at 100, the upper object may reach down to 76 but not to 75. Their
  // horizontal places play no part.
  if (top.rect.y < bottom.rect.YMax() - kOutlines)
    return upper + " " + Describe(top.rect) + " lies over " + lower + " " + Describe(bottom.rect);
  return std::nullopt;
}

std::optional<std::string> Driver::Share(const std::string& path, double least, double most) {
  Bounds object;
  if (auto error = Measure(Find(path), object)) return error;
  // Measured against the whole window and not its safe area: a height of 480 in a window of 1920
  // is 25 %. Both limits are allowed values.
  const double share = 100.0 * object.rect.height / object.window.height;
  if (share < least || share > most)
    return fmt::format("{:.1f} % of the window's height, not {} to {}", share, least, most);
  return std::nullopt;
}

std::optional<std::string> Driver::Until(const std::string& path, double seconds) {
  int frames = static_cast<int>(std::lround(seconds / kStep));
  // Looks before each frame and once after the last, so something already visible costs no time.
  // Being covered does not matter here, unlike in TapWhen.
  for (int i = 0; i <= frames; ++i) {
    Object* o = Find(path);
    if (o && Shown(*o)) return std::nullopt;
    Frame();
  }
  return "not visible after " + std::to_string(seconds) + " s";
}

std::optional<std::string> Driver::Shot(const std::string& file) {
  // EnsureOpen may have fallen back to a host without a display; the script still plays then, but
  // each shot in it fails.
  if (!host_.Device()) return "no device to draw with";
  engine::render::Bitmap pixels = host_.Capture();
  if (pixels.Empty()) return "the frame could not be read";
  std::string error;
  if (!engine::sdl::SavePng(pixels, file, error)) return error;
  return std::nullopt;
}

// Plays random gestures for the given time. Frames spent inside a gesture are not counted by the
// loop: a press adds one and a drag seven, so the game runs somewhat longer than asked.
std::optional<std::string> Driver::Monkey(double seconds) {
  int frames = static_cast<int>(std::lround(seconds / kStep));
  std::uniform_real_distribution<float> unit(0, 1);
  const SampledPainting painting(frames);
  for (int i = 0; i < frames && !host_.QuitRequested(); ++i) {
    painting.Before(i);
    // About five gestures a second, most of them on a button a tap would reach.
    if (i % 12 == 0) {
      // Collected anew for every gesture, because the gesture before may have destroyed or covered
      // any of these objects.
      std::vector<Object*> reachable;
      for (engine::Scene* scene : {&engine::World::ActiveScene(), &engine::World::PersistentScene()})
        for (Object* root : scene->Roots())
          root->Walk(false, [&](const Object& o) {
            auto* b = o.Get<engine::Button>();
            if (b && b->IsActiveAndEnabled() && Shown(o) && engine::EventSystem::IsReachable(o))
              reachable.push_back(const_cast<Object*>(&o));
            return true;
          });
      float roll = unit(monkeyRandom_);
      engine::Canvas* canvas = engine::Canvas::All().empty() ? nullptr : engine::Canvas::All().front();
      if (!canvas) {
        Frame();
        continue;
      }
      Vec2 size = canvas->Size();
      // Three quarters of the gestures go to a button. When none can be reached, that share goes
      // to the random taps of the next branch; the last tenth are drags.
      if (roll < 0.75f && !reachable.empty()) {
        // The remainder keeps the index in range should the product round up to the size of the
        // list.
        Object* target =
            reachable[static_cast<size_t>(unit(monkeyRandom_) * reachable.size()) % reachable.size()];
        PressAt(engine::EventSystem::CenterOf(*target));
      } else if (roll < 0.9f) {
        PressAt({(unit(monkeyRandom_) - 0.5f) * size.x, (unit(monkeyRandom_) - 0.5f) * size.y});
      } else {
        Vec2 from{(unit(monkeyRandom_) - 0.5f) * size.x, (unit(monkeyRandom_) - 0.5f) * size.y};
        // Drags are vertical only and reach at most 400 canvas units up or down.
        Vec2 to = from + Vec2{0, (unit(monkeyRandom_) - 0.5f) * 800};
        auto& input = host_.PendingInput();
        input.pointer.push_back({engine::PointerKind::Down, canvas->CanvasToScreen(from), 0, 0});
        Frame();
        for (int s = 1; s <= 6; ++s) {
          host_.PendingInput().pointer.push_back(
              {engine::PointerKind::Move, canvas->CanvasToScreen(from + (to - from) * (s / 6.0f)), 0, 0});
          Frame();
        }
        // No frame follows here, since the one at the end of the loop delivers the release.
        host_.PendingInput().pointer.push_back({engine::PointerKind::Up, canvas->CanvasToScreen(to), 0, 0});
      }
    }
    Frame();
  }
  return std::nullopt;
}

std::optional<std::string> Driver::Services(const std::vector<std::string>& words, const std::string& line) {
  const std::string usage =
      "services ads fill|nofill|showfail, consent allow|refuse|ask, or remote KEY VALUE";
  if (words.size() < 3) return usage;
  const std::string& setting = words[1];
  if (setting == "ads") {
    if (words.size() != 3 || !engine::LocalAds::SetFill(words[2])) return "services ads fill|nofill|showfail";
    // A word the ad service does not know makes SetFill return false, which is reported as a usage
    // error above.
    return std::nullopt;
  }
  if (setting == "consent") {
    if (words.size() != 3 || !engine::LocalConsent::SetMode(words[2]))
      return "services consent allow|refuse|ask";
    return std::nullopt;
  }
  if (setting == "remote") {
    if (words.size() < 4) return "services remote KEY VALUE";
    engine::LocalRemoteConfig::Instance().SetServedValue(words[2], RestAfter(line, 3));
    return std::nullopt;
  }
  return usage;
}

std::optional<std::string> Driver::Events() {
  // Events that an earlier "event" took over but did not look at are older than those still in the
  // log, so they are printed first. Afterwards both are empty, and a following "event" finds only
  // newer ones.
  for (const std::string& event : unreadEvents_) std::printf("%s\n", event.c_str());
  unreadEvents_.clear();
  for (const std::string& event : engine::EventLog::TakeUnread()) std::printf("%s\n", event.c_str());
  return std::nullopt;
}

// Looks through the unread events from the oldest on and uses up each one it passes, including the
// match. Consecutive "event" lines thus check an order, and a search that fails leaves nothing
// unread.
std::optional<std::string> Driver::Event(const std::string& text) {
  for (std::string& event : engine::EventLog::TakeUnread()) unreadEvents_.push_back(std::move(event));
  while (!unreadEvents_.empty()) {
    // '*' stands for any run of characters, so one check can skip a value that varies.
    const std::string& event = unreadEvents_.front();
    bool found = true;
    size_t at = 0;
    // Each piece between stars must be found behind the piece before it. For "level*win" and the
    // event "level_end 19 win", "level" ends at 5 and "win" is then searched from there. The ends
    // are not anchored, so text before and after is allowed.
    for (size_t from = 0; found && from <= text.size();) {
      size_t star = text.find('*', from);
      if (star == std::string::npos) star = text.size();
      const size_t hit = event.find(text.substr(from, star - from), at);
      found = hit != std::string::npos;
      at = found ? hit + (star - from) : at;
      from = star + 1;
    }
    // This destroys the event that the reference above names, so the result has to be settled in
    // found before it.
    unreadEvents_.pop_front();
    if (found) return std::nullopt;
  }
  return "no analytics event since the last one read holds " + text;
}

// Skips the encryption that Set applies, so a script can also plant a value that does not decrypt.
std::optional<std::string> Driver::SetRaw(const std::string& key, const std::string& text) {
  if (started_) return "setraw works before start only";
  engine::PreferenceStore::Main().SetString(key, text);
  engine::PreferenceStore::Main().Commit();
  return std::nullopt;
}

void Driver::Watch() {
  // Game time stands still while the game is paused; a paused fight is not a stalled one.
  const double step = 30 * kStep * Korvex::Core::TimeManager::GameSpeed();
  // A look comes every 30 frames, so at normal speed this adds half a second, and at speed 0 it
  // adds nothing. Time in other scenes is missing too, as Frame calls this only in the main one.
  playedSeconds_ += step;
  // Puts the state of the battle, each unit's id, death and place, and the level and wave into one
  // text. Any difference from the last look counts as movement of the fight.
  std::string look = fmt::format("{}", static_cast<int>(Games::BattleController::StateBattle()));
  for (Games::BaseCharacter* unit : Games::BattleController::Characters()) {
    if (!unit) continue;
    engine::Vec3 at = unit->Position();
    // Two decimals hide tiny jitter: a unit that trembles by a thousandth usually gives the same
    // text.
    look += fmt::format(" {}:{}:{:.2f},{:.2f}", unit->RuntimeId(), unit->IsDie(), at.x, at.z);
  }
  const auto& progress = Games::Scripts::Model::PlayerModel::ProgressData();
  look += fmt::format(" {}-{}", progress.CurrentLevel, progress.CurrentWave);
  // Only a change moves fightSince_, so its distance from playedSeconds_ is how long the fight has
  // looked the same.
  if (look != fightLook_) {
    fightLook_ = look;
    fightSince_ = playedSeconds_;
  }
  // A forge waits while a result popup is open: that is the player's turn, not a stall.
  bool forging = false;
  if (!Korvex::Core::UI::UIPopup<>::IsPopupOn())
    for (Object* root : engine::World::ActiveScene().Roots())
      root->Walk(false, [&](const Object& o) {
        if (auto* forge = o.Get<Games::ForgeUI>(); forge && forge->IsForging()) forging = true;
        return !forging;
      });
  // A value of -1 means that no forge was running at the last look. Otherwise the time of the
  // first look that saw it is kept, and later looks leave it alone.
  if (!forging)
    forgingSince_ = -1;
  else if (forgingSince_ < 0)
    forgingSince_ = playedSeconds_;
}

// Collects every fault before it answers, so that one failed check shows the whole state. The
// limit applies to the fight alone and is in game seconds.
std::optional<std::string> Driver::Healthy(double stallSeconds) {
  if (!started_) return "the game has not started";
  std::vector<std::string> faults;
  using Games::Scripts::Model::PlayerModel;
  // The test is a negated comparison, so a balance that compares false with everything, such as a
  // NaN, is a fault too.
  for (const auto& [type, balance] : PlayerModel::PlayerCurrencies())
    if (!(balance.Value() >= 0))
      faults.push_back(fmt::format("currency {} is {}", int(type), balance.Value()));
  for (const auto& [type, balance] : PlayerModel::PlayerResources())
    if (!(balance.Value() >= 0))
      faults.push_back(fmt::format("resource {} is {}", int(type), balance.Value()));
  // Every count a record stores is 0 or more; only a pet's slot uses -1, for none.
  static const char* const kRecords[] = {"pl_auto_forge_data",   "pl_inventory_data", "pl_level_rarity_data",
                                         "pl_pet_data",          "pl_wing_data",      "pl_mastery_data",
                                         "pl_exp_boost_data",    "pl_dungeon_data",   "pl_battle_pass_data",
                                         "pl_profile_data",      "pl_progress_data",  "pl_user_data",
                                         "pl_battle_skill_data", "pl_mining_data",    "pl_offer_pack_data"};
  for (const char* key : kRecords) {
    std::optional<std::string> text;
    try {
      text = StoredText(key);
    } catch (const std::exception&) {
      faults.push_back(std::string(key) + " does not decrypt");
      continue;
    }
    // A record the game has not written yet is no fault.
    if (!text) continue;
    nlohmann::json record = nlohmann::json::parse(*text, nullptr, false);
    if (record.is_discarded()) {
      faults.push_back(std::string(key) + " is not JSON");
      continue;
    }
    // The function calls itself for nested values, so it needs a named std::function. It carries
    // the path along, which makes a fault read like "pl_pet_data.petInfoDataSaves[0].Level is -3".
    std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& v,
                                                                              const std::string& at) {
      if (v.is_object()) {
        for (const auto& [name, field] : v.items()) walk(field, at + "." + name);
      } else if (v.is_array()) {
        for (size_t i = 0; i < v.size(); ++i) walk(v[i], at + "[" + std::to_string(i) + "]");
      } else if (v.is_number() && v.get<double>() < 0 && !at.ends_with(".EquippedSlot")) {
        faults.push_back(fmt::format("{}{} is {}", key, at, v.dump()));
      }
    };
    walk(record, "");
  }
  // If the last change was at 100 s and 230 s have been played, the 130 s in between exceed the
  // default limit of 120 and are reported.
  if (playedSeconds_ - fightSince_ > stallSeconds)
    faults.push_back(fmt::format("the fight has not moved for {:.0f} s: {}", playedSeconds_ - fightSince_,
                                 fightLook_.substr(0, 200)));
  // The -1 for no forge must be ruled out first, or the difference would count from before the
  // start.
  if (forgingSince_ >= 0 && playedSeconds_ - forgingSince_ > 30)
    faults.push_back(fmt::format("one forge has run for {:.0f} s", playedSeconds_ - forgingSince_));
  if (faults.empty()) return std::nullopt;
  std::string out;
  for (const std::string& fault : faults) out += (out.empty() ? "" : "; ") + fault;
  return out;
}

std::optional<std::string> Driver::Logged(const std::string& text) {
  // Set even when the text is not found. From here on, logged errors no longer fail a restart or
  // the end of the run.
  errorsAsked_ = true;
  // Searches everything this process has logged, not only what follows the mark. After a restart
  // the list begins empty again.
  for (const auto& line : logLines_)
    if (line.find(text) != std::string::npos) return std::nullopt;
  return "the log has no line with \"" + text + "\"";
}

}  // namespace playtest
