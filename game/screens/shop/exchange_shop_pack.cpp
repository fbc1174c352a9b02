/*
 * Connects the button to OnBuyPack, which is virtual, so a press reaches the derived pack.
 */
#include "game/screens/shop/exchange_shop_pack.h"

namespace Games {

void ExchangeShopPack::Awake() {
  if (exchangeBtn) exchangeBtn->onClick.Add(this, &ExchangeShopPack::OnBuyPack);
}

}  // namespace Games
