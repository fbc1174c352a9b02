/*
 * Draws the day's ad progress from the gem shop's record: Init sets up the step markers and then
 * ShowView draws the bar, the notify mark and the button. A press asks the shop for an ad, and the
 * reward callback runs Init again, since a new step changes both markers and bar.
 */
#include "game/screens/shop/gem_progress_bar_pack.h"

#include <cstddef>

#include "game/data/shop/gem_shop_data.h"
#include "platform/text/text_format.h"

namespace Games {

namespace {
GemShopData* Shop() { return GemShopData::Instance(); }
}  // namespace

void ItemGemProcess::Init(int amountGem, bool isCollected) {
  if (collected) collected->SetActive(isCollected);
  if (gem) gem->SetValue(engine::Format("{0}", amountGem));
}

void GemProgressBarPack::Awake() {
  if (watchAdsBtn) watchAdsBtn->onClick.Add(this, &GemProgressBarPack::OnWatchAdsBtn);
}

bool GemProgressBarPack::isProgressComplete() const {
  GemShopData* shop = Shop();
  // Without shop data this is false, so callers that need the shop must test for it themselves.
  return shop && shop->playerGemProgress().IsProgressComplete();
}

void GemProgressBarPack::Init() {
  GemShopData* shop = Shop();
  if (!shop) return;
  const PlayerGemProgress& progress = shop->playerGemProgress();
  // A marker is bound only where the table has that step's gems; the rest are hidden.
  for (size_t i = 0; i < listRewardByStepsTxt.size(); ++i) {
    ItemGemProcess* marker = listRewardByStepsTxt[i].Get();
    if (!marker) continue;
    const bool bound = i < shop->rewardGems.size();
    marker->Owner().SetActive(bound);
    // Steps count from 0, so a progress of 2 marks the first two markers, 0 and 1, as collected.
    if (bound) marker->Init(shop->rewardGems[i], static_cast<int>(i) < progress.currentProgress);
  }
  ShowView();
}

void GemProgressBarPack::ShowView() {
  GemShopData* shop = Shop();
  if (!shop) return;
  const PlayerGemProgress& progress = shop->playerGemProgress();
  const bool complete = progress.IsProgressComplete();
  if (progressFillImg) {
    float fill = 1;
    if (!complete) {
      const int step = progress.currentProgress;
      // The configured fill for this step wins. A step outside the list falls back to the plain
      // share, such as 2 of 4 giving 0.5; the casts keep integer division from making that 0, and
      // a maximum of 0 gives an empty bar.
      if (step >= 0 && static_cast<size_t>(step) < progressSteps.size())
        fill = progressSteps[static_cast<size_t>(step)];
      else
        fill = progress.maxProgress > 0 ? static_cast<float>(step) / static_cast<float>(progress.maxProgress)
                                        : 0;
    }
    progressFillImg->SetFillAmount(fill);
  }
  if (notifyObj) notifyObj->SetActive(!complete);
  if (watchAdsBtn) watchAdsBtn->SetIsSelect(!complete);
}

void GemProgressBarPack::OnWatchAdsBtn() {
  GemShopData* shop = Shop();
  // A full bar ignores the press whatever the button looks like, so no further ad is requested.
  if (!shop || isProgressComplete()) return;
  const engine::Ref<GemProgressBarPack> self(this);
  shop->WatchAdsInProgressBar([self](float amount) {
    if (self) self->OnBuySuccess(amount);
  });
}

void GemProgressBarPack::OnBuySuccess(float) { Init(); }

}  // namespace Games
