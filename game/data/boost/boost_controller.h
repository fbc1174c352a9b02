// The game's final exp multiplier: the product of its sources, applied to loot experience before it
// reaches the forge level. Runs the forge boost timer and the exp booster packs, keeps them in the exp
// boost record, expires them on the game clock's second tick and announces every change.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/mono_singleton.h"
#include "game/data/boost/booster_exchange_shop_pack_data.h"
#include "game/data/boost/exp_boost_save_data.h"
#include "game/data/boost/exp_booster_pack_state.h"
#include "game/data/boost/exp_multiplier_source.h"
#include "game/data/mastery/mastery_type.h"
#include "game/data/time/expire_timer.h"

namespace Games {

class BoostController : public Korvex::Core::MonoSingleton<BoostController> {
 public:
  Games::ExpBoostSaveData& ExpBoostSaveData();
  static const SOBoostGameData* Config() { return SOBoostGameData::Instance(); }
  static const BoosterExchangeShopPackData* ExpBoosterConfig() {
    return BoosterExchangeShopPackData::Instance();
  }

  bool IsForgeBoostActive() const { return !forgeBoostTimer_.IsExpired(); }
  // The exp boost mastery's effect at its level (level 0 while locked), at least 1.
  float ForgeBoostMultiplier() const;
  double RemainingSeconds() const { return forgeBoostTimer_.Remaining(); }
  float FinalExpMultiplier() const { return finalExpMultiplier_; }
  bool HasAnyBoostActive() const { return hasAnyBoostActive_; }

  // Adds the forge boost's length per grant, after the rewarded ad of the forge panel.
  void AddForgeBoostTime();
  void RegisterSource(std::unique_ptr<IExpMultiplierSource> source);
  // Amounts below 1 pass unchanged; otherwise the final multiplier times the amount, rounded half to even.
  int ApplyExpToAmount(int baseExp) const;
  // A negative price override takes the pack's own price. A permanent pack already held is refused before
  // anything is paid.
  bool TryPurchaseAndActivate(std::string_view packId, int priceOverride);
  bool TryActivatePack(std::string_view packId);
  float GetTemporaryBoosterMultiplier();
  float GetPermanentBoosterMultiplier();
  bool IsOwnBoosterPermanentPack() { return ExpBoostSaveData().IsOwnBoosterPermanent; }
  double GetTemporaryBoosterRemainingSeconds(std::string_view packId);
  bool IsTemporaryBoosterActive(std::string_view packId) {
    return GetTemporaryBoosterRemainingSeconds(packId) > 0;
  }
  ExpBoosterPackState GetBoosterPackState(std::string_view packId);
  bool TryPurchaseBoosterPack(const BoostExchangeShopPackInfo* packInfo,
                              const std::function<void()>& onBuySuccess);
  // For an ad pack, shows the rewarded video and grants the pack for free once the reward is earned;
  // `onFail` runs when there is no ad pack, no ad is watched, or the grant is refused.
  void TryPurchaseBoosterPackByRewardedAd(const BoostExchangeShopPackInfo* packInfo,
                                          const std::function<void()>& onBuySuccess,
                                          const std::function<void()>& onFail);
  // Grants the permanent booster pack; false when it was owned.
  bool PurchaseBoosterPermanentPack();

  static bool HasEnoughCurrency(ExpBoosterCurrencyType currencyType, int cost);
  static bool TrySpendCurrency(ExpBoosterCurrencyType currencyType, int cost, std::string_view source);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnGameInitializeStarted();
  void OnMasteryChanged(MasteryType type);
  void OnSecondTick();
  void Recalculate();
  void SubscribeSecondTickIfNeeded();
  void UnsubscribeSecondTick();
  bool AnyTemporaryRunning();
  bool RemoveExpiredTemporaryBoosters();
  void DispatchPackState(std::string_view packId);
  void DispatchRunningRemainingTimes();

  TimeCustom::ExpireTimer forgeBoostTimer_;
  std::vector<std::unique_ptr<IExpMultiplierSource>> sources_;
  std::optional<Games::ExpBoostSaveData> record_;
  bool subscribedToSecondTick_ = false;
  bool listensToMastery_ = false;
  bool hasAnyBoostActive_ = false;
  bool forgeBoostWasActive_ = false;
  float finalExpMultiplier_ = 1;
};

}  // namespace Games
