// The persisted balance behind a wallet type; a value outside its enumeration throws std::out_of_range
// naming the parameter "type" and the value given.
#pragma once

#include "game/data/player/setting_var.h"
#include "game/data/wallet/player_currency_type.h"

namespace Games {

Scripts::Model::FloatVar& WalletBalance(PlayerCurrencyType type);
Scripts::Model::FloatVar& WalletBalance(PlayerResourcesType type);

// Adds `amount` (direction 1) or takes it away (direction -1), stores and announces the balance and refreshes
// the red dots. An amount of 0 or less, or not a number, does nothing at all.
void ChangeWalletBalance(PlayerCurrencyType type, float amount, float direction);
void ChangeWalletBalance(PlayerResourcesType type, float amount, float direction);

}  // namespace Games
