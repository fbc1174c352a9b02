#include "game/data/shop/gem_shop_data.h"

#include <cstddef>

#include "core/config_assets.h"
#include "core/local_storage_utils.h"
#include "core/time_utils.h"
#include "game/data/ads/ads_rule_custom_devar.h"
#include "game/data/shop/daily_deal_shop_data.h"
#include "game/data/signals/game_signal.h"
#include "game/data/wallet/currency_ctrl.h"

namespace Games {
namespace {

using Korvex::Core::LocalStorageUtils;

bool IsFirstSessionInDay() { return Korvex::Core::TimeUtils::GameTime().IsFirstSessionInDay(); }

// The table has no scene object to hear the start, so the listener is installed once with the table's
// registration: on the day's first start the free claims and the bar begin again and are stored then,
// whether or not the shop is opened.
void ReadDailyStateAtStart() {
  GemShopData* shop = GemShopData::Instance();
  if (!shop) return;
  shop->PlayerFreeGemCount();
  shop->playerGemProgress();
}

}  // namespace

KX_CONFIG_ASSET(GemShopData);
// The daily deals have no methods of their own; they register with the gem shop they sit beside.
KX_CONFIG_ASSET(DailyDealShopData);
[[maybe_unused]] static const engine::ListenerId dailyStateListener =
    GameSignal::Game::System::OnGameInitializeStarted.Add(&ReadDailyStateAtStart);

int GemShopData::PlayerFreeGemCount() {
  if (playerFreeGemCount_) return *playerFreeGemCount_;
  if (IsFirstSessionInDay()) {
    playerFreeGemCount_ = 0;
    LocalStorageUtils::SetInt(KEY_FREE_GEM, 0);
  } else {
    playerFreeGemCount_ = LocalStorageUtils::GetInt(KEY_FREE_GEM, 0);
  }
  return *playerFreeGemCount_;
}

void GemShopData::BuyPack(const GemShopPackInfo& packInfo, const std::function<void()>& onBuySuccess,
                          engine::Vec2 posVfx) {
  const engine::Vec3 from(posVfx.x, posVfx.y, 0);
  if (!packInfo.isByAds) {
    CurrencyCtrl::AddCurrency(PlayerCurrencyType::Gem, static_cast<float>(packInfo.rewardCount),
                              "get_gem_pack_in_shop", from, false, true);
    if (onBuySuccess) onBuySuccess();
    return;
  }
  if (!CanGetFreeGem()) return;
  CurrencyCtrl::AddCurrency(PlayerCurrencyType::Gem, static_cast<float>(packInfo.rewardCount),
                            "get_gem_ads_in_shop", from, false, true);
  ShowRwAds(onBuySuccess);
}

void GemShopData::ShowRwAds(const std::function<void()>& onComplete) {
  // Counted and stored before the caller hears of it, so that its redraw sees the claim.
  GetGemFree();
  if (onComplete) onComplete();
}

void GemShopData::GetGemFree() {
  playerFreeGemCount_ = PlayerFreeGemCount() + 1;
  LocalStorageUtils::SetInt(KEY_FREE_GEM, *playerFreeGemCount_);
}

PlayerGemProgress& GemShopData::playerGemProgress() {
  if (playerGemProgress_) return *playerGemProgress_;
  std::optional<Games::PlayerGemProgress> stored;
  if (!IsFirstSessionInDay()) stored = Games::PlayerGemProgress::Load();
  playerGemProgress_ = stored ? *stored : Games::PlayerGemProgress::Create();
  return *playerGemProgress_;
}

void GemShopData::WatchAdsInProgressBar(const std::function<void(float)>& onBuySuccess) {
  AdsRuleCustomDevar* ads = AdsRuleCustomDevar::Instance();
  if (!ads) return;
  // The table lives as long as the process; it is asked for again when the reward comes.
  ads->ShowRewardedVideo("gem_shop_pack",
                         [onBuySuccess] {
                           if (GemShopData* shop = Instance()) shop->GrantProgressStep(onBuySuccess);
                         },
                         {});
}

void GemShopData::GrantProgressStep(const std::function<void(float)>& onBuySuccess) {
  Games::PlayerGemProgress& progress = playerGemProgress();
  const int step = progress.currentProgress;
  if (progress.IsProgressComplete() || step < 0 || static_cast<size_t>(step) >= rewardGems.size()) return;
  const float amount = static_cast<float>(rewardGems[static_cast<size_t>(step)]);
  CurrencyCtrl::AddCurrency(PlayerCurrencyType::Gem, amount, "get_gem_ads_in_shop");
  progress.currentProgress += 1;
  progress.Save();
  if (onBuySuccess) onBuySuccess(amount);
}

}  // namespace Games
