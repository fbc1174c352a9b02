// A shop pack paid with in-game currency or a rewarded ad for an effect: its price, what it gives and its
// button, whose selected look shows whether it can be paid now.
#pragma once

#include "game/screens/shop/base_shop_pack.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text/text.h"
#include "ui/custom_select_button.h"

namespace Games {

class ExchangeShopPack : public BaseShopPack {
 public:
  engine::Ref<engine::Image> iconImg;
  engine::Ref<engine::Text> priceExchangeTxt;
  engine::Ref<engine::Text> rewardExchangeTxt;
  engine::Ref<Korvex::Core::UI::CustomSelectButton> exchangeBtn;

  void Init(ShopPackData) override {}
  void ShowView() override {}
  void OnBuyPack() override {}
  void OnBuySuccess() override {}
  virtual void OnCurrencyValueChange(float currentCurrencies) = 0;

 protected:
  // Binds the button to OnBuyPack.
  void Awake() override;
};

}  // namespace Games
