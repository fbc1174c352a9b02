// The game's analytics events: builds the standard parameters from the player's progress at the moment
// of the call and sends events to Firebase Analytics through the SDK's facade.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "game/data/ads/log_parameter_type.h"
#include "sdk/analytics_params.h"

namespace Games {

struct EquipmentModelData;

class LogDetailInGame {
 public:
  // A null dictionary sends the event without parameters.
  static void LogFirebase(std::string_view eventName, const Korvex::SDK::AnalyticsParams* param = nullptr);
  // One entry per kind, in list order; an empty list sends an empty dictionary.
  static void LogFirebaseType(std::string_view eventName, std::initializer_list<LogParameterType> paramTypes);
  // "level", "level_rarity", "equipment_rarity", "equipment"; a missing item sends nothing.
  static void LogFirebaseEquip(std::string_view eventName, const EquipmentModelData* item);

  // "{level + 1}-{wave + 1}" of the campaign.
  static std::string LevelBattleValue();
  // The forge level + 1.
  static std::string LevelRarityValue();
};

}  // namespace Games
