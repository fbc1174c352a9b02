// A daily deal of the shop: the configured bundle of rewards of its kind, all granted on its button. Deals
// cost nothing and can be taken again.
#pragma once

#include <vector>

#include "game/data/shop/daily_deal_shop_data.h"
#include "game/screens/battle_pass/reward_view.h"
#include "game/screens/shop/base_shop_pack.h"
#include "platform/canvas/text/text.h"
#include "ui/custom_select_button.h"

namespace Games {

class DailyDealPack : public BaseShopPack {
 public:
  DailyDealShopPackType dailyDealShopPackType = DailyDealShopPackType::DungeonDealPack;
  engine::Ref<engine::Text> priceTxt;
  engine::Ref<engine::Text> titleTxt;
  std::vector<engine::Ref<RewardView>> rewardViews;
  engine::Ref<Korvex::Core::UI::CustomSelectButton> buyBtn;
  // The first configured deal of this view's kind; none when there is no such deal.
  const DailyDealShopPackInfo* packInfo = nullptr;

  // The argument is not read: the view finds its deal by its kind.
  void Init(ShopPackData data = {}) override;
  void ShowView() override;
  void OnBuyPack() override;
  void OnBuySuccess() override;

 protected:
  void Awake() override;
  void OnEnable() override { Init(); }
};

}  // namespace Games
