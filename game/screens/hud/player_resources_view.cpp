/*
 * Keeps a text equal to one wallet balance while enabled, with a single handler for the first draw
 * and for later changes.
 */
#include "game/screens/hud/player_resources_view.h"

#include <fmt/format.h>

#include "game/data/utils/string_utils.h"
#include "game/data/wallet/wallet_balance.h"

namespace Games {

void PlayerResourcesView::OnEnable() {
  // Drawn by a direct call, since changes made while the view was disabled did not reach the
  // handler.
  OnCurrencyValueChange(WalletBalance(type).Value());
  WalletBalance(type).OnValueChange.Add(this, &PlayerResourcesView::OnCurrencyValueChange);
}

void PlayerResourcesView::OnDisable() {
  WalletBalance(type).OnValueChange.Remove(this, &PlayerResourcesView::OnCurrencyValueChange);
}

void PlayerResourcesView::OnCurrencyValueChange(float newValue) {
  _currentValue = newValue;
  if (playerCurrencyTxt)
    playerCurrencyTxt->SetValue(fmt::format("<sprite index={}>{}", Index(),
                                            Scripts::Utils::Extension::StringUtils::FormatMoney(newValue)));
}

}  // namespace Games
