// The only way the game changes the gem balance. It never checks that a balance covers a subtraction:
// spending callers ask IsEnoughGem first, and a balance may go below 0 when one does not.
#pragma once

#include <string_view>

#include "game/data/wallet/player_currency_type.h"
#include "platform/base/math.h"

namespace Games {

class PlayerCurrencyView;

class CurrencyCtrl {
 public:
  static bool IsEnoughGem(float value);
  // Sets the balance without a red-dot refresh.
  static void SetDefaultCurrency(PlayerCurrencyType type, float value, std::string_view source = "");
  // An amount of 0 or less does nothing; otherwise the balance changes, is stored and announced, and the
  // red dots refresh. A type outside the enumeration throws std::out_of_range and changes nothing.
  static void AddCurrency(PlayerCurrencyType type, float amount, std::string_view source,
                          engine::Vec3 position = {}, bool isWorldSpace = false, bool useEffect = false);
  static void SubtractCurrency(PlayerCurrencyType type, float amount, std::string_view source = "",
                               bool useEffect = false);
  // The gem counter registered last for the type, which `useEffect` arms; null when none is on screen.
  static PlayerCurrencyView* GetCurrencyView(PlayerCurrencyType type);
};

}  // namespace Games
