/*
 * Turns saved progress, the forge level and item data into string parameters and sends every event
 * through LogFirebase to the SDK. Progress is read when the event is logged, so an event sent
 * after the player advances carries the new stage.
 */
#include "game/data/ads/log_detail_in_game.h"

#include <fmt/format.h>
#include <boost/describe/enum_to_string.hpp>

#include "game/data/equipment/equipment_model_data.h"
#include "game/data/forge/so_rarity_config_data.h"
#include "game/data/player/player_model.h"
#include "sdk/korvex_analytics.h"

namespace Games {

void LogDetailInGame::LogFirebase(std::string_view eventName, const Korvex::SDK::AnalyticsParams* param) {
  Korvex::SDK::KorvexAnalytics::LogFirebaseParams(eventName, param);
}

std::string LogDetailInGame::LevelBattleValue() {
  const auto& progress = Scripts::Model::PlayerModel::ProgressData();
  // Both saved numbers count from 0: level 2 and wave 4 give "3-5". Widening to 64 bits first
  // keeps the + 1 from overflowing an int.
  return fmt::format("{}-{}", static_cast<int64_t>(progress.CurrentLevel) + 1,
                     static_cast<int64_t>(progress.CurrentWave) + 1);
}

std::string LogDetailInGame::LevelRarityValue() {
  const int64_t level = SORarityConfigData::CurrentForgeLevel();
  return std::to_string(level + 1);
}

void LogDetailInGame::LogFirebaseType(std::string_view eventName,
                                      std::initializer_list<LogParameterType> paramTypes) {
  Korvex::SDK::AnalyticsParams param;
  for (LogParameterType type : paramTypes) {
    switch (type) {
      case LogParameterType::LevelBattle: param.emplace_back("level", LevelBattleValue()); break;
      case LogParameterType::LevelRarity: param.emplace_back("level_rarity", LevelRarityValue()); break;
    }
  }
  LogFirebase(eventName, &param);
}

void LogDetailInGame::LogFirebaseEquip(std::string_view eventName, const EquipmentModelData* item) {
  if (!item) return;
  // A rarity or slot value with no described enumerator falls back to the default text passed to
  // enum_to_string, so the event is still sent.
  const Korvex::SDK::AnalyticsParams param{
      {"level", LevelBattleValue()},
      {"level_rarity", LevelRarityValue()},
      {"equipment_rarity", std::string(boost::describe::enum_to_string(item->EquipRarityType, ""))},
      {"equipment", std::string(boost::describe::enum_to_string(item->EquipSlotType, ""))},
  };
  LogFirebase(eventName, &param);
}

}  // namespace Games
