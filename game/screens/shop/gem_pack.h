// The gem section of the shop: gem packs, one of them free a limited number of times a day, the others
// granting their gems on every press, and the day's progress bar of rewarded ads.
#pragma once

#include <vector>

#include "game/screens/shop/base_shop_pack.h"
#include "game/screens/shop/gem_progress_bar_pack.h"
#include "platform/canvas/text/text.h"
#include "ui/custom_select_button.h"

namespace Games {

class GemPack : public BaseShopPack {
 public:
  engine::Ref<engine::Text> amountPackTxt;
  engine::Ref<engine::Text> pricePackTxt;
  engine::Ref<Korvex::Core::UI::CustomSelectButton> buyBtn;
  const GemShopPackInfo* packInfo = nullptr;

  // A description of another kind is an error: it is logged and binds none.
  void Init(ShopPackData data) override;
  void ShowView() override;
  void OnBuyPack() override;
  void OnBuySuccess() override;

 protected:
  void Awake() override;
};

class GemListPack : public engine::Component {
 public:
  std::vector<engine::Ref<GemPack>> gemPacks;
  engine::Ref<GemProgressBarPack> gemProgressBarPack;

  void Init();

 protected:
  void OnEnable() override { Init(); }
};

}  // namespace Games
