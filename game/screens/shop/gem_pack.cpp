/*
 * Draws a gem pack and sends its purchase to the gem shop, which calls back when the pack is
 * bought. Only the ad pack has a limit, the shop's count of free gems taken, and that count is
 * read afresh for drawing, for buying and after a purchase.
 */
#include "game/screens/shop/gem_pack.h"

#include "core/kx_logger.h"
#include "core/string_utils.h"
#include "ui/toast.h"

namespace Games {

namespace {
GemShopData* Shop() { return GemShopData::Instance(); }
}  // namespace

void GemPack::Awake() {
  if (buyBtn) buyBtn->onClick.Add(this, &GemPack::OnBuyPack);
}

void GemPack::Init(ShopPackData data) {
  const GemShopPackInfo* const* pack = std::get_if<const GemShopPackInfo*>(&data);
  if (!pack) Korvex::Core::KXLogger::Error("GemPack", "A gem pack view was given another kind of pack.");
  packInfo = pack ? *pack : nullptr;
  ShowView();
}

void GemPack::ShowView() {
  GemShopData* shop = Shop();
  if (!packInfo || !shop) return;
  if (packInfo->isByAds) {
    if (pricePackTxt) pricePackTxt->SetValue("Free");
    // With maxFree at 5, a count of 4 still selects the button and a count of 5 does not.
    if (buyBtn) buyBtn->SetIsSelect(shop->PlayerFreeGemCount() < shop->maxFree);
  } else {
    // The other packs cost nothing either.
    if (pricePackTxt) pricePackTxt->SetValue("Get");
    if (buyBtn) buyBtn->SetIsSelect(true);
  }
  if (amountPackTxt)
    amountPackTxt->SetValue("<sprite index=0>" +
                            Korvex::Core::StringUtils::FormatMoney(packInfo->rewardCount, 0));
}

void GemPack::OnBuyPack() {
  GemShopData* shop = Shop();
  if (!packInfo || !shop) return;
  if (packInfo->isByAds && shop->PlayerFreeGemCount() >= shop->maxFree) {
    Korvex::Core::UI::Toast::Show("Wait more!", 1.3f);
    return;
  }
  // The gems' position is that of the amount text, or of the pack when there is no such text.
  const engine::Vec3 at =
      amountPackTxt ? amountPackTxt->GetTransform().Position() : GetTransform().Position();
  const engine::Ref<GemPack> self(this);
  shop->BuyPack(*packInfo,
                [self] {
                  if (self) self->OnBuySuccess();
                },
                {at.x, at.y});
}

// Only the ad pack's button can change through a purchase, so the others need no refresh.
void GemPack::OnBuySuccess() {
  GemShopData* shop = Shop();
  if (packInfo && packInfo->isByAds && shop && buyBtn)
    buyBtn->SetIsSelect(shop->PlayerFreeGemCount() < shop->maxFree);
}

// The progress bar is set up even when the shop data is absent; it makes its own check.
void GemListPack::Init() {
  if (const GemShopData* shop = Shop()) BindShopPacks(shop->packInfos, gemPacks);
  if (gemProgressBarPack) gemProgressBarPack->Init();
}

}  // namespace Games
