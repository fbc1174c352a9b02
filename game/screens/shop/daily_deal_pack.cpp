/*
 * Finds the deal of the view's own kind in the table, draws its rewards and grants them all on a
 * press. Nothing is recorded about a deal being taken, so the button stays selected afterwards.
 */
#include "game/screens/shop/daily_deal_pack.h"

#include <algorithm>
#include <cstddef>

#include "game/data/wallet/reward_ctrl.h"

namespace Games {

void DailyDealPack::Awake() {
  if (buyBtn) buyBtn->onClick.Add(this, &DailyDealPack::OnBuyPack);
}

void DailyDealPack::Init(ShopPackData) {
  packInfo = nullptr;
  if (const DailyDealShopData* deals = DailyDealShopData::Instance()) {
    // The loop variable must stay a reference: packInfo keeps its address, and the address of a
    // copy would dangle after the loop.
    for (const DailyDealShopPackInfo& deal : deals->packInfos) {
      if (deal.dailyDealShopPackType == dailyDealShopPackType) {
        packInfo = &deal;
        break;
      }
    }
  }
  ShowView();
}

void DailyDealPack::ShowView() {
  if (!packInfo) return;
  if (titleTxt) titleTxt->SetValue(packInfo->title);
  // The deal costs nothing.
  if (priceTxt) priceTxt->SetValue("Get");
  // Views past this count are hidden: with two rewards and four views, the last two go dark.
  const size_t shownCount =
      std::min(packInfo->rewards.size(), static_cast<size_t>(DailyDealShopData::MaxRewardCount));
  for (size_t i = 0; i < rewardViews.size(); ++i) {
    RewardView* view = rewardViews[i].Get();
    if (!view) continue;
    const bool shown = i < shownCount;
    view->Owner().SetActive(shown);
    if (shown) view->SetUp(packInfo->rewards[i]);
  }
  if (buyBtn) buyBtn->SetIsSelect(true);
}

void DailyDealPack::OnBuyPack() {
  if (!buyBtn || !buyBtn->IsSelect() || !packInfo) return;
  OnBuySuccess();
}

void DailyDealPack::OnBuySuccess() {
  if (!packInfo) return;
  // Copied, so that a redraw the grants cause cannot change the list being walked.
  const std::vector<RewardData> rewards = packInfo->rewards;
  for (size_t i = 0; i < rewards.size(); ++i) {
    // Rewards without a view are still granted, from the pack's own position: with three rewards
    // and two views, the third starts there.
    const RewardView* view = i < rewardViews.size() ? rewardViews[i].Get() : nullptr;
    const engine::Vec3 at = view ? view->GetTransform().Position() : GetTransform().Position();
    RewardCtrl::ClaimReward(rewards[i], "", {at.x, at.y}, true, 1);
  }
}

}  // namespace Games
