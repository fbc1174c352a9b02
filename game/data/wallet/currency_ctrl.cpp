/*
 * Compares and changes wallet balances, and readies the on-screen counter for its effect. Adding
 * and subtracting take the same path and differ in the effect prepared and in the sign passed to
 * ChangeWalletBalance. The source texts are accepted but not used here.
 */
#include "game/data/wallet/currency_ctrl.h"

#include "game/data/player/player_model.h"
#include "game/data/wallet/wallet_balance.h"
#include "game/screens/hud/currency_destination_point.h"
#include "game/screens/hud/player_currency_view.h"

namespace Games {

bool CurrencyCtrl::IsEnoughGem(float value) {
  return value <= Scripts::Model::PlayerModel::PlayerGem().Value();
}

void CurrencyCtrl::SetDefaultCurrency(PlayerCurrencyType type, float value, std::string_view) {
  WalletBalance(type).SetValue(value);
}

PlayerCurrencyView* CurrencyCtrl::GetCurrencyView(PlayerCurrencyType type) {
  return CurrencyDestinationPoint::LastView(type);
}

// The counter is armed before the balance changes, so that it plays its effect when it sees the change.
void CurrencyCtrl::AddCurrency(PlayerCurrencyType type, float amount, std::string_view, engine::Vec3 position,
                               bool isWorldSpace, bool useEffect) {
  // Written as a negation so that a NaN amount is turned away too.
  if (!(amount > 0)) return;
  if (useEffect) {
    // Without a counter only the effect is missed; the balance still changes.
    if (PlayerCurrencyView* view = GetCurrencyView(type)) view->PrepareAddEffect(position, isWorldSpace);
  }
  ChangeWalletBalance(type, amount, 1.0f);
}

void CurrencyCtrl::SubtractCurrency(PlayerCurrencyType type, float amount, std::string_view, bool useEffect) {
  if (!(amount > 0)) return;
  if (useEffect) {
    // Armed before the change, as in AddCurrency.
    if (PlayerCurrencyView* view = GetCurrencyView(type)) view->PrepareSubtractEffect();
  }
  ChangeWalletBalance(type, amount, -1.0f);
}

}  // namespace Games
