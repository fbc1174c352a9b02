#include "game/data/wallet/currency_ctrl.h"

#include "game/data/player/player_model.h"
#include "game/data/wallet/wallet_balance.h"

namespace Games {

bool CurrencyCtrl::IsEnoughGem(float value) {
  return value <= Scripts::Model::PlayerModel::PlayerGem().Value();
}

void CurrencyCtrl::SetDefaultCurrency(PlayerCurrencyType type, float value, std::string_view) {
  WalletBalance(type).SetValue(value);
}

// The gem counter's fly-in and minus effects are armed by the screens once their counter view exists.
void CurrencyCtrl::AddCurrency(PlayerCurrencyType type, float amount, std::string_view, engine::Vec3, bool,
                               bool) {
  ChangeWalletBalance(type, amount, 1.0f);
}

void CurrencyCtrl::SubtractCurrency(PlayerCurrencyType type, float amount, std::string_view, bool) {
  ChangeWalletBalance(type, amount, -1.0f);
}

}  // namespace Games
