#include "tools/benchmark/late_game.h"

#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/host.h"
#include "core/encrypt_utils.h"
#include "game/data/dev/hack_game.h"
#include "game/data/forge/auto_forge_data_save.h"
#include "game/data/forge/forge_controller.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/render/graphics.h"
#include "platform/scene/world.h"
#include "platform/storage/preference_store.h"
#include "scenes/scenes.h"
#include "ui/ui_popup.h"

extern char** environ;

namespace benchmark_tools {
namespace {

using Clock = std::chrono::steady_clock;
constexpr float kStep = 1.0f / 60.0f;
constexpr double kStartUnix = 1767225600;  // a fixed day, so every run plays the same game

// A player some weeks in: the campaign's twentieth level, the forge at its tenth level, ten worn items of the
// top rarities, three pets of level 10 with auto-cast, and auto-forge on keeping only the rarities this forge
// level never rolls, so it sells what it rolls for as long as the bricks last (five million, given once the
// game has started).
constexpr std::pair<const char*, const char*> kLateGameSave[] = {
    {"pl_progress_data", R"({"CurrentLevel":19,"CurrentWave":1})"},
    {"pl_level_rarity_data", R"({"LevelRarity":9,"LootExp":0})"},
    {"pl_inventory_data",
     R"({"equipmentsHad":[)"
     R"({"Id":"helmet_warlord","Level":40,"EquipSlotType":"Helmet","EquipRarityType":"Mythic"},)"
     R"({"Id":"necklace_hexagon","Level":40,"EquipSlotType":"Necklace","EquipRarityType":"Mythic"},)"
     R"({"Id":"ring_frozen","Level":40,"EquipSlotType":"Ring","EquipRarityType":"Immortal"},)"
     R"({"Id":"wing_demon","Level":40,"EquipSlotType":"Wing","EquipRarityType":"Immortal"},)"
     R"({"Id":"backpack_case","Level":40,"EquipSlotType":"Backpack","EquipRarityType":"Immortal"},)"
     R"({"Id":"gloves_thunder","Level":40,"EquipSlotType":"Gloves","EquipRarityType":"Immortal"},)"
     R"({"Id":"weapon_rune_sword","Level":40,"EquipSlotType":"Weapon","EquipRarityType":"Immortal"},)"
     R"({"Id":"armor_spiked","Level":40,"EquipSlotType":"Armor","EquipRarityType":"Immortal"},)"
     R"({"Id":"belt_loincloth","Level":40,"EquipSlotType":"Belt","EquipRarityType":"Immortal"},)"
     R"({"Id":"shoe_greaves","Level":40,"EquipSlotType":"Shoe","EquipRarityType":"Immortal"}],"seenEquipIds":[]})"},
    {"pl_pet_data",
     R"({"petInfoDataSaves":[{"Id":1,"Level":10,"CurrentShard":0,"IsUnlocked":true,"EquippedSlot":0},)"
     R"({"Id":8,"Level":10,"CurrentShard":0,"IsUnlocked":true,"EquippedSlot":1},)"
     R"({"Id":9,"Level":10,"CurrentShard":0,"IsUnlocked":true,"EquippedSlot":2},)"
     R"({"Id":11,"Level":5,"CurrentShard":0,"IsUnlocked":true,"EquippedSlot":-1}],)"
     R"("LevelRarity":3,"SummonExp":0,"DailyAdSummonUsed":3})"},
    {"pl_battle_skill_data", R"({"IsAutoSkill":true})"},
    {"pl_offer_pack_data", R"({"boughtWeaponPack":true})"},
    {"pl_auto_forge_data",
     R"({"IsAutoForge":true,"IsAutoShowPopup":true,"IsFilterStat":false,"NumberAutoForge":1,)"
     R"("LstAutoForgeRarityData":[)"
     R"({"EquipRarityType":"Common","IsAction":false},{"EquipRarityType":"Uncommon","IsAction":false},)"
     R"({"EquipRarityType":"Rare","IsAction":false},{"EquipRarityType":"Epic","IsAction":false},)"
     R"({"EquipRarityType":"Legendary","IsAction":false},{"EquipRarityType":"Mythic","IsAction":true},)"
     R"({"EquipRarityType":"Arfifact","IsAction":true},{"EquipRarityType":"Ancient","IsAction":true},)"
     R"({"EquipRarityType":"Immortal","IsAction":true},{"EquipRarityType":"Divine","IsAction":true}],)"
     R"("LstAutoForgeSubStatData":null})"},
};

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Resident memory of this process, in megabytes.
double ResidentMb() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The most resident memory this process has had, in megabytes.
double PeakResidentMb() {
  double kb = 0;
  if (FILE* f = std::fopen("/proc/self/status", "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, f))
      if (std::strncmp(line, "VmHWM:", 6) == 0) kb = std::strtod(line + 6, nullptr);
    std::fclose(f);
  }
  return kb / 1024.0;
}

// Bytes the allocator has handed out and not had back, in megabytes.
double HeapMb() {
  struct mallinfo2 info = ::mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

void Print(const char* name, double value) { std::printf("%s %.6g\n", name, value); }

double StoredNumber(const char* key) {
  auto& store = engine::PreferenceStore::Main();
  if (!store.HasKey(key)) return -1;
  try {
    return std::strtod(Korvex::Core::EncryptUtils::Decrypt(store.GetString(key)).c_str(), nullptr);
  } catch (const std::exception&) {
    return -1;
  }
}

// The campaign's level and wave as one number: level + wave / 10.
double CampaignStage() {
  auto& store = engine::PreferenceStore::Main();
  if (!store.HasKey("pl_progress_data")) return -1;
  try {
    auto record =
        nlohmann::json::parse(Korvex::Core::EncryptUtils::Decrypt(store.GetString("pl_progress_data")));
    return record.value("CurrentLevel", 0) + record.value("CurrentWave", 0) / 10.0;
  } catch (const std::exception&) {
    return -1;
  }
}

// The game opened on the save, run through the loading scene into "Main".
class Game {
 public:
  bool Open(const std::string& saveDir, app::Display display, bool drawLists, std::string& error) {
    engine::Log::SetSink([this](engine::LogKind kind, std::string_view message) {
      if (kind == engine::LogKind::Info) return;
      ++problems_;
      std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
    });
    app::HostOptions options;
    options.display = display;
    options.saveDir = saveDir;
    options.seed = 7;
    options.fixedClock = kStartUnix;
    options.buildDrawLists = drawLists;
    return host_.Open(options, error);
  }

  bool Start() {
    host_.Start();
    for (int i = 0; i < 60 * 60 && engine::World::ActiveScene().Name() != std::string(scenes::MainScene());
         ++i)
      Step();
    if (engine::World::ActiveScene().Name() != std::string(scenes::MainScene())) return false;
    // A new player's first start sets the wallet, so the late player's bricks come after it. With the
    // player's start in the auto-forge popup, the loop runs until they are gone.
    Games::HackGame::AddResources(Games::PlayerResourcesType::Brick, 5000000);
    if (!Games::ForgeController::IsInitialized()) return false;
    Games::ForgeController::Instance()->AutoForgeDataSave().SetIsAutoForge(true);
    // The first half minute: the battle and the forge loop settle, pools and caches fill.
    for (int i = 0; i < 60 * 30; ++i) Step();
    return true;
  }

  // The host's own start: the first scene, then one frame shown on the window.
  void FirstFrame(Clock::time_point opened) {
    Clock::time_point start = Clock::now();
    host_.Start();
    Clock::time_point started = Clock::now();
    host_.Frame(kStep, true);
    std::printf("shown\n");
    std::fflush(stdout);
    Print("open_s", Seconds(opened - processStart_));
    Print("start_s", Seconds(started - start));
    Print("frame_s", Seconds(Clock::now() - started));
  }

  void Step() {
    engine::Clock::Advance(kStep);
    host_.Frame(kStep, false);
    // The player glances at the game every few seconds and closes what opened by itself (the forge-level
    // popup when its bar fills), which would hold the forge loop.
    if (++frames_ % 300 == 0 && Korvex::Core::UI::UIPopup<>::IsPopupOn()) {
      Korvex::Core::UI::UIPopup<>::CloseAllPopup();
      ++popupsClosed_;
    }
  }

  void Simulate(double seconds) {
    for (long i = 0, n = std::lround(seconds * 60); i < n; ++i) Step();
  }

  // What shows that the game played: bricks spent on forging, the campaign level, logged problems.
  void PrintProgress(double bricksBefore) {
    Print("bricks_spent", bricksBefore - StoredNumber("resources_key_Brick"));
    Print("objects", static_cast<double>(engine::World::ObjectCount()));
    Print("campaign_stage", CampaignStage());
    Print("log_problems", problems_);
    Print("popups_closed", popupsClosed_);
  }

  void Quit() { host_.Quit(); }

 private:
  app::Host host_;
  Clock::time_point processStart_ = Clock::now();
  int problems_ = 0;
  long frames_ = 0;
  int popupsClosed_ = 0;
};

int Prepare(const std::string& saveDir) {
  // The host opens the save and the content that holds the cipher's settings; the game does not start.
  Game game;
  std::string error;
  if (!game.Open(saveDir, app::Display::None, false, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  auto& store = engine::PreferenceStore::Main();
  for (const auto& [key, value] : kLateGameSave)
    store.SetString(key, Korvex::Core::EncryptUtils::Encrypt(value));
  store.Commit();
  game.Quit();
  return 0;
}

int RunGame(const std::string& run, double amount, const std::string& saveDir) {
  Game game;
  std::string error;
  // Only the frames run builds draw lists; the simulation's runs are the rules alone.
  const bool drawn = run == "first-frame" || run == "frames";
  if (!game.Open(saveDir, run == "first-frame" ? app::Display::Offscreen : app::Display::None, drawn,
                 error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  if ((run == "frames" || run == "simulate" || run == "memory") && !(amount >= 1)) {
    std::fprintf(stderr, "%s needs an amount of 1 or more\n", run.c_str());
    return 1;
  }
  if (run == "first-frame") {
    game.FirstFrame(Clock::now());
    game.Quit();
    return 0;
  }
  if (!game.Start()) {
    std::fprintf(stderr, "the main scene never loaded\n");
    return 1;
  }
  double bricks = StoredNumber("resources_key_Brick");
  if (run == "simulate") {
    Clock::time_point start = Clock::now();
    game.Simulate(amount);
    Print("wall_s", Seconds(Clock::now() - start));
    Print("game_s", amount);
  } else if (run == "frames") {
    std::vector<double> times;
    size_t drawCalls = 0;
    for (int i = 0; i < amount; ++i) {
      Clock::time_point start = Clock::now();
      game.Step();
      times.push_back(Seconds(Clock::now() - start));
      drawCalls = std::max(drawCalls, engine::render::Graphics::FrameList().batches.size());
    }
    // The largest frame once the run is a second in, and when it came: what a player would see stall.
    size_t late = std::min<size_t>(60, times.size() - 1);
    for (size_t i = late; i < times.size(); ++i)
      if (times[i] > times[late]) late = i;
    Print("max_after_1s_ms", times[late] * 1000);
    Print("max_after_1s_at_s", static_cast<double>(late) * kStep);
    std::sort(times.begin(), times.end());
    auto at = [&](double share) {
      return times[std::min(times.size() - 1, static_cast<size_t>(share * times.size()))];
    };
    Print("p50_ms", at(0.50) * 1000);
    Print("p99_ms", at(0.99) * 1000);
    Print("max_ms", times.back() * 1000);
    Print("draw_calls_max", static_cast<double>(drawCalls));
    Print("peak_rss_mb", PeakResidentMb());
  } else if (run == "memory") {
    for (int hour = 1; hour <= amount; ++hour) {
      game.Simulate(3600);
      std::printf("rss_mb_hour%d %.2f\nheap_mb_hour%d %.2f\n", hour, ResidentMb(), hour, HeapMb());
    }
  } else {
    std::fprintf(stderr, "unknown run: %s\n", run.c_str());
    return 1;
  }
  game.PrintProgress(bricks);
  game.Quit();
  std::printf("done\n");
  return 0;
}

}  // namespace

int RunChild(int argc, char** argv) {
  // argv: exe --child RUN SAVE_DIR [AMOUNT]
  if (argc < 4) return 2;
  std::string run = argv[2], saveDir = argv[3];
  double amount = argc > 4 ? std::strtod(argv[4], nullptr) : 0;
  int status = run == "prepare" ? Prepare(saveDir) : RunGame(run, amount, saveDir);
  std::fflush(stdout);
  return status;
}

bool RunInChild(const std::string& run, const std::string& saveDir, const std::string& mark, Figures& figures,
                std::string& error) {
  std::vector<std::string> words = {"/proc/self/exe", "--child"};
  size_t space = run.find(' ');
  words.push_back(run.substr(0, space));
  words.push_back(saveDir);
  if (space != std::string::npos) words.push_back(run.substr(space + 1));
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);

  int out[2];
  if (::pipe(out) != 0) {
    error = "no pipe";
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  pid_t pid = 0;
  Clock::time_point start = Clock::now();
  int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  if (spawned != 0) {
    ::close(out[0]);
    error = std::string("the child did not start: ") + std::strerror(spawned);
    return false;
  }
  FILE* in = ::fdopen(out[0], "r");
  char line[256];
  bool marked = false;
  while (std::fgets(line, sizeof line, in)) {
    std::string text(line);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    if (!marked && !mark.empty() && text == mark) {
      figures["elapsed_s"] = Seconds(Clock::now() - start);
      marked = true;
      continue;
    }
    size_t gap = text.find(' ');
    if (gap != std::string::npos) figures[text.substr(0, gap)] = std::strtod(text.c_str() + gap + 1, nullptr);
  }
  std::fclose(in);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!marked) figures["elapsed_s"] = Seconds(Clock::now() - start);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    error = "the child run \"" + run + "\" failed";
    return false;
  }
  if (!mark.empty() && !marked) {
    error = "the child run \"" + run + "\" never printed \"" + mark + "\"";
    return false;
  }
  return true;
}

}  // namespace benchmark_tools
