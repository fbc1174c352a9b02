#include "game/data/forge/experience_level_rarity_data_save.h"

#include <algorithm>
#include <limits>

#include "game/data/ads/log_detail_in_game.h"
#include "game/data/boost/boost_controller.h"
#include "game/data/signals/game_signal.h"
#include "game/screens/notify/notify_ui_handler.h"
#include "platform/base/numbers.h"

namespace Games {

void ExperienceLevelRarityDataSave::AddLootExp(int exp) {
  // The boost controller is made here when it does not exist yet, so that the multiplier always applies.
  const BoostController* boosts = BoostController::Instance();
  const float multiplier = boosts ? boosts->FinalExpMultiplier() : 1.f;
  LootExp = engine::SaturatingAdd<int64_t>(
      LootExp, engine::FloorToInt<int64_t>(static_cast<double>(multiplier * static_cast<float>(exp))));
}

void ExperienceLevelRarityDataSave::LevelUp() {
  LootExp = 0;
  if (LevelRarity < std::numeric_limits<int>::max()) ++LevelRarity;
  Save();
  // The value of this record, which is the one the forge table holds whenever the game levels up.
  const Korvex::SDK::AnalyticsParams param{
      {"level_rarity", std::to_string(static_cast<int64_t>(LevelRarity) + 1)}};
  LogDetailInGame::LogFirebase("start_level_rarity", &param);
  GameSignal::Game::LevelRarity::OnUpdateLevel.Dispatch(LevelRarity);
  NotifyUIHandler::Notify.Dispatch();
}

void ExperienceLevelRarityDataSave::InitDefault() {
  LevelRarity = 0;
  LootExp = 0;
  const Korvex::SDK::AnalyticsParams param{{"level_rarity", "1"}};
  LogDetailInGame::LogFirebase("start_level_rarity", &param);
}

void ExperienceLevelRarityDataSave::InitHasKey() { LevelRarity = std::max(LevelRarity, 0); }

}  // namespace Games
