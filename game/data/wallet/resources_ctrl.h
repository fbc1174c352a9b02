// The only way the game changes the brick and bone balances; like the gem wallet, it never checks a
// balance before subtracting.
#pragma once

#include <string_view>

#include "game/data/wallet/player_currency_type.h"
#include "platform/base/math.h"

namespace Games {

class ResourcesCtrl {
 public:
  static bool IsEnoughBrick(float value);
  static bool IsEnoughBone(float value);
  // Sets the balance without a red-dot refresh.
  static void SetDefaultCurrency(PlayerResourcesType type, float value, std::string_view source = "");
  // An amount of 0 or less does nothing; otherwise the balance changes, is stored and announced, and the
  // red dots refresh. The position is accepted and ignored. A type outside the enumeration throws
  // std::out_of_range and changes nothing.
  static void AddResources(PlayerResourcesType type, float amount, std::string_view source = "",
                           engine::Vec3 position = {}, bool isWorldSpace = false);
  static void SubtractResources(PlayerResourcesType type, float amount, std::string_view source = "");
};

}  // namespace Games
