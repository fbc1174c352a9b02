/*
 * Sends milestone events by name alone, without parameters. Two are timed from Start; the others
 * pass a filter on the count or index that the caller supplies.
 */
#include "game/data/ads/log_cpagg_ads.h"

#include <fmt/format.h>

#include "core/coroutine_extension.h"
#include "game/data/ads/log_detail_in_game.h"

namespace Games {

using Korvex::Core::CoroutineExtension;

void LogCPAGGAds::Start() {
  // Engine seconds: the game speed does not shorten them.
  CoroutineExtension::Delay(*this, 300.f, [this] { PlayTime(5); });
  CoroutineExtension::Delay(*this, 600.f, [this] { PlayTime(10); });
}

void LogCPAGGAds::PlayTime(int time) { LogDetailInGame::LogFirebase(fmt::format("play_{}_minutes", time)); }

void LogCPAGGAds::PlayOpenGame(int sessions) {
  if (sessions == 3) LogDetailInGame::LogFirebase(fmt::format("play_{}_sessions", 3));
}

void LogCPAGGAds::LogCompleteLevel(int lv) {
  // Levels count from 0 and only the first five are reported: lv 0 sends complete_level_1, lv 4
  // sends complete_level_5, lv 5 sends nothing.
  if (lv <= 4) LogDetailInGame::LogFirebase(fmt::format("complete_level_{}", static_cast<int64_t>(lv) + 1));
}

void LogCPAGGAds::LogStartLevel1(int lv) {
  if (lv <= 0) LogDetailInGame::LogFirebase(fmt::format("start_level_{}", static_cast<int64_t>(lv) + 1));
}

void LogCPAGGAds::LogStartWave1(int lv, int wave) {
  // Only the first wave of the first level passes: lv 0 with wave 0 sends start_wave_1, while wave
  // 1 sends nothing.
  if (lv <= 0 && wave <= 0)
    LogDetailInGame::LogFirebase(fmt::format("start_wave_{}", static_cast<int64_t>(wave) + 1));
}

void LogCPAGGAds::LogCompleteWave1(int lv, int wave) {
  if (lv <= 0 && wave <= 0)
    LogDetailInGame::LogFirebase(fmt::format("complete_wave_{}", static_cast<int64_t>(wave) + 1));
}

}  // namespace Games
