// The commands of the playtest driver, one per line. A failing command prints its line and the reason.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <istream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/host.h"

namespace playtest {

struct Options {
  std::filesystem::path saveDir;  // empty: a temporary save
  std::optional<uint64_t> seed;
  std::optional<double> now;
  std::filesystem::path contentDir;
  // The window's pixel size.
  int width = 540;
  int height = 960;
  // The script's file, which `restart` hands to the next process; empty for standard input.
  std::filesystem::path script;
  // Set by `restart` for the process it starts: the lines up to this one have run, and the save is a
  // temporary one of the driver's, removed at the end.
  int resumeAfter = 0;
  bool temporarySave = false;
};

class Driver {
 public:
  explicit Driver(Options options);
  ~Driver();
  // Runs every line; returns the exit status.
  int Run(std::istream& in, bool stopOnFailure);

 private:
  // Returns the failure reason, or nothing.
  std::optional<std::string> Execute(const std::string& line);
  // Runs one command and reports a failure; false when the script should stop.
  bool RunLine(const std::string& line, bool stopOnFailure);
  bool EnsureOpen(std::string& error);
  void Frames(double seconds);
  void Frame();

  std::optional<std::string> Set(const std::string& key, const std::string& text);
  // With `expected`, fails unless the stored value contains it.
  std::optional<std::string> Get(const std::string& key, const std::optional<std::string>& expected);
  // Remembers a stored value, for a later `Delta` on it, and where the log stands, for `LogCount`.
  std::optional<std::string> Mark(const std::string& key);
  // Remembers the number the visible text at `path` shows, for a later delta against "@PATH".
  std::optional<std::string> MarkShown(const std::string& path);
  // Fails unless the number at `field` of the stored JSON value ("." for the value itself) has changed by
  // exactly `change` since the key was marked.
  std::optional<std::string> Delta(const std::string& key, const std::string& field, double change);
  // Fails unless exactly `count` lines logged since the last mark contain `text`.
  std::optional<std::string> LogCount(const std::string& text, int count);
  // Runs until `scene` (the main scene, through the loading scene, unless named) has run for 1.5 s.
  std::optional<std::string> Start(const std::string& scene);
  std::optional<std::string> Tap(const std::vector<std::string>& args);
  // Runs frames until one of the '|' alternatives is visible and reachable, then taps the first such.
  std::optional<std::string> TapWhen(const std::string& paths, double seconds);
  // A tap at an object's centre whatever covers it, to show what takes a tap there.
  std::optional<std::string> Poke(const std::string& path);
  std::optional<std::string> Drag(const std::vector<std::string>& args);
  std::optional<std::string> Texts(const std::string& path);
  std::optional<std::string> Buttons();
  std::optional<std::string> Expect(const std::string& path, const std::string& text);
  std::optional<std::string> Until(const std::string& path, double seconds);
  std::optional<std::string> Shot(const std::string& file);
  // Where things lie on the window, in canvas units: `inside` fails unless the object's rectangle lies
  // wholly in the window's safe area, above the banner strip (or in `outer`'s rectangle), `above` unless
  // `upper` ends where `lower` begins or higher (the bands overlap by their outlines), `share` unless the
  // object's height is `least` to `most` percent of the window's.
  std::optional<std::string> Inside(const std::string& path, const std::string& outer);
  std::optional<std::string> Above(const std::string& upper, const std::string& lower);
  std::optional<std::string> Share(const std::string& path, double least, double most);
  std::optional<std::string> Monkey(double seconds);
  std::optional<std::string> Logged(const std::string& text);
  // Steers the local outside services; works before `start` too. A remote value is what the local
  // remote configuration serves from then on: the game reads it at its next fetch, made once at start.
  std::optional<std::string> Services(const std::vector<std::string>& words, const std::string& line);
  // Prints the analytics events recorded since the last call, exactly as events.jsonl holds them.
  std::optional<std::string> Events();
  // Fails unless an analytics event recorded since the last `events` or `event` holds `text`; the events
  // up to that one count as read, so a script checks an order by naming events one after another. A '*'
  // in `text` stands for any run of characters.
  std::optional<std::string> Event(const std::string& text);
  // Stores TEXT as it stands, without encrypting it: a value the game cannot read.
  std::optional<std::string> SetRaw(const std::string& key, const std::string& text);
  // Fails when a balance, a key count or another stored count is negative, when the fight has not moved
  // for `stallSeconds` of game time, or when one forge has run for more than 30 s.
  std::optional<std::string> Healthy(double stallSeconds);
  // Notes, twice a game second, whether the fight and the forge move on.
  void Watch();

  // The mine: taps on a cell of the shaft's picture, waits for the digger, compares the drawn blocks
  // with the record, and digs at random (mine_commands.cpp).
  std::optional<std::string> Mine(const std::vector<std::string>& words);

  void PressAt(engine::Vec2 canvasPoint);
  // Quits as closing the window does and runs the rest of the script in a new process on the same save,
  // whose clock starts `secondsAway` after this one stopped. Without `quit` (`crash`) the process ends as
  // `kill` ends it, with no quit handling.
  std::optional<std::string> Restart(int line, double secondsAway, bool quit = true);

  Options options_;
  std::filesystem::path tempSave_;
  app::Host host_;
  bool open_ = false;
  bool started_ = false;
  int line_ = 0;
  std::map<std::string, std::string> marks_;
  std::map<std::string, double> shownNumbers_;
  size_t logMark_ = 0;
  bool failed_ = false;
  bool errorsAsked_ = false;
  std::vector<std::string> logLines_;
  std::deque<std::string> unreadEvents_;
  std::mt19937_64 monkeyRandom_;
  // What `Watch` saw: game seconds run, the fight's last look and since when it holds, and since when the
  // current forge runs (negative while none runs).
  double playedSeconds_ = 0;
  int watchFrame_ = 0;
  std::string fightLook_;
  double fightSince_ = 0;
  double forgingSince_ = -1;
};

}  // namespace playtest
