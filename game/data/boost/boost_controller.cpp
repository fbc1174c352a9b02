/*
 * Computes the experience multiplier as the product of its registered sources and manages the
 * boosts behind it: timed packs, permanent packs and forge boost time. Activations change the
 * saved record, save it, recalculate and then tell listeners. A one-second tick removes timed
 * packs that have run out and notices when the forge boost ends; it is subscribed only when one of
 * them is running. OnGameInitializeStarted loads the forge timer and builds the standard sources,
 * so the multiplier reflects the saved boosts only after that signal.
 */
#include "game/data/boost/boost_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/data/ads/ads_rule_custom_devar.h"
#include "game/data/mastery/mastery_manager.h"
#include "game/data/signals/game_signal.h"
#include "game/data/time/game_time.h"
#include "game/data/time/time_manager_vell.h"
#include "game/data/wallet/currency_ctrl.h"
#include "game/data/wallet/resources_ctrl.h"
#include "platform/base/numbers.h"

namespace Games {
namespace {

using TimeCustom::GameTime;
using TimeCustom::TimeManagerVell;

// The tolerance is relative, a millionth of the larger value, so about 0.000002 near 2; rounding
// noise in the product then does not count as a change. The tiny floor lets two zeros compare
// equal, which a strict comparison with 0 would deny.
bool ApproximatelyEqual(float a, float b) {
  return std::fabs(a - b) <
         std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8 * std::numeric_limits<float>::denorm_min());
}

// The end second is exclusive: an entry ending at 100 runs at 99 and no longer at 100. An end of 0
// or less counts as not running.
bool IsRunning(const ActiveTemporaryExpBoosterSave& entry, int64_t now) {
  return entry.EndTimeUtc > 0 && now < entry.EndTimeUtc;
}

}  // namespace

// Inside this class the bare name ExpBoostSaveData means this method, so the type has to be
// written Games::ExpBoostSaveData.
ExpBoostSaveData& BoostController::ExpBoostSaveData() {
  if (!record_) record_.emplace(Korvex::Core::BaseDataSave<Games::ExpBoostSaveData>::Create());
  return *record_;
}

float BoostController::ForgeBoostMultiplier() const {
  MasteryManager* mastery = MasteryManager::Instance();
  if (!mastery) return 1;
  const MasteryType type = MasteryType::ExpBoostMultiplier;
  // A locked mastery is read at level 0, and the floor of 1 below keeps this boost from ever
  // reducing experience.
  const int level = mastery->IsUnlocked(type) ? mastery->GetCurrentLevel(type) : 0;
  return std::max(mastery->GetEffectValueAtLevel(type, level), 1.0f);
}

void BoostController::OnEnable() {
  GameSignal::Game::System::OnGameInitializeStarted.Add(this, &BoostController::OnGameInitializeStarted);
}

void BoostController::OnDisable() {
  GameSignal::Game::System::OnGameInitializeStarted.Remove(this, &BoostController::OnGameInitializeStarted);
}

// OnDisable drops only the initialization signal. The second tick and the mastery listeners stay
// on through a disable, so they have to be removed here.
void BoostController::OnDestroy() {
  UnsubscribeSecondTick();
  GameSignal::Game::Mastery::OnMasteryUpgraded.Remove(this, &BoostController::OnMasteryChanged);
  GameSignal::Game::Mastery::OnMasteryUnlocked.Remove(this, &BoostController::OnMasteryChanged);
  listensToMastery_ = false;
}

void BoostController::OnGameInitializeStarted() {
  // The saved expiry goes into the timer before the active state is taken. That state is the
  // baseline OnSecondTick compares with to detect a switch.
  forgeBoostTimer_.EndTime = ExpBoostSaveData().ExpireForgeBoostTime;
  forgeBoostWasActive_ = IsForgeBoostActive();
  // The list is rebuilt from scratch, so a repeated signal does not double the standard sources.
  // Additional sources have to be registered after this point to stay in the product.
  sources_.clear();
  sources_.push_back(std::make_unique<BaseExpMultiplierSource>(1.0f));
  sources_.push_back(std::make_unique<PermanentExpBoosterMultiplierSource>(*this));
  sources_.push_back(std::make_unique<TemporaryExpBoosterMultiplierSource>(*this));
  sources_.push_back(std::make_unique<ForgeBoostExpMultiplierSource>());
  // Packs that ran out while the game was closed leave the record before the multiplier and the
  // pack states are announced.
  RemoveExpiredTemporaryBoosters();
  Recalculate();
  if (const BoosterExchangeShopPackData* packs = ExpBoosterConfig())
    for (const BoostExchangeShopPackInfo& pack : packs->boostExchangePackInfos) DispatchPackState(pack.Id);
  DispatchRunningRemainingTimes();
  SubscribeSecondTickIfNeeded();
  // The flag keeps a repeated initialization from adding the mastery listeners twice.
  if (!listensToMastery_) {
    listensToMastery_ = true;
    GameSignal::Game::Mastery::OnMasteryUpgraded.Add(this, &BoostController::OnMasteryChanged);
    GameSignal::Game::Mastery::OnMasteryUnlocked.Add(this, &BoostController::OnMasteryChanged);
  }
}

void BoostController::OnMasteryChanged(MasteryType type) {
  if (type == MasteryType::ExpBoostMultiplier) Recalculate();
}

void BoostController::RegisterSource(std::unique_ptr<IExpMultiplierSource> source) {
  if (!source) return;
  // The first source with a given id wins and a later one is discarded. Counting the same 2x
  // source twice would give 4x.
  const std::string id = source->SourceId();
  for (const auto& registered : sources_)
    if (registered->SourceId() == id) return;
  sources_.push_back(std::move(source));
  Recalculate();
}

void BoostController::Recalculate() {
  float product = 1;
  for (const auto& source : sources_) product *= source->GetMultiplier();
  // Sources of 1.5 and 2 give 3; a product below 1 is raised to 1.
  const float multiplier = std::max(product, 1.0f);
  const bool anyActive = IsForgeBoostActive() || ExpBoostSaveData().IsOwnBoosterPermanent ||
                         GetTemporaryBoosterMultiplier() > 1 || GetPermanentBoosterMultiplier() > 1;
  // Compared before the fields are overwritten. A change of either value is enough to announce,
  // and both fields are stored before the dispatch, so a listener that asks back gets the new
  // multiplier.
  const bool unchanged =
      anyActive == hasAnyBoostActive_ && ApproximatelyEqual(multiplier, finalExpMultiplier_);
  finalExpMultiplier_ = multiplier;
  hasAnyBoostActive_ = anyActive;
  if (!unchanged) GameSignal::Game::ExpBoost::OnFinalExpMultiplierChanged.Dispatch(anyActive, multiplier);
}

int BoostController::ApplyExpToAmount(int baseExp) const {
  // Amounts below 1 come back unchanged. Others are scaled and rounded: 7 at a multiplier of 1.25
  // is 8.75 and becomes 9.
  if (baseExp < 1) return baseExp;
  return engine::RoundToInt(finalExpMultiplier_ * static_cast<float>(baseExp));
}

float BoostController::GetTemporaryBoosterMultiplier() {
  const BoosterExchangeShopPackData* packs = ExpBoosterConfig();
  const int64_t now = GameTime::Now();
  float product = 1;
  // Running packs multiply with each other: 2 and 1.5 give 3. An entry whose pack is not in the
  // configuration leaves the product as it is.
  for (const ActiveTemporaryExpBoosterSave& entry : ExpBoostSaveData().ActiveTemporaryBoosters) {
    if (!IsRunning(entry, now) || !packs) continue;
    if (const BoostExchangeShopPackInfo* pack = packs->GetPack(entry.PackId)) product *= pack->BaseMultiplier;
  }
  return product;
}

float BoostController::GetPermanentBoosterMultiplier() {
  const BoosterExchangeShopPackData* packs = ExpBoosterConfig();
  float product = 1;
  // The single permanent booster and the owned permanent packs stack by multiplication: a booster
  // of 2 with an owned pack of 1.5 gives 3. Without the configuration the result is 1, even when
  // the booster is owned.
  if (ExpBoostSaveData().IsOwnBoosterPermanent && packs &&
      packs->boosterPermanentPackInfo.PermanentBooster > 0)
    product = static_cast<float>(packs->boosterPermanentPackInfo.PermanentBooster);
  if (!packs) return product;
  for (const OwnedPermanentExpBoosterSave& owned : ExpBoostSaveData().PermanentBoosters)
    if (const BoostExchangeShopPackInfo* pack = packs->GetPack(owned.PackId)) product *= pack->BaseMultiplier;
  return product;
}

double BoostController::GetTemporaryBoosterRemainingSeconds(std::string_view packId) {
  const int64_t now = GameTime::Now();
  for (const ActiveTemporaryExpBoosterSave& entry : ExpBoostSaveData().ActiveTemporaryBoosters)
    if (entry.PackId == packId && IsRunning(entry, now)) return static_cast<double>(entry.EndTimeUtc - now);
  return 0;
}

ExpBoosterPackState BoostController::GetBoosterPackState(std::string_view packId) {
  const BoosterExchangeShopPackData* packs = ExpBoosterConfig();
  const BoostExchangeShopPackInfo* pack = packs ? packs->GetPack(packId) : nullptr;
  if (!pack) return {std::string(packId), false, 0};
  // A permanent pack is active by ownership, a timed one by the seconds it has left. An inactive
  // pack reports a multiplier of 0, which is a display state and never enters the product.
  const bool active = pack->PackType == ExpBoosterPackType::Permanent
                          ? ExpBoostSaveData().HasPermanent(packId)
                          : GetTemporaryBoosterRemainingSeconds(packId) > 0;
  return {std::string(packId), active, active ? pack->BaseMultiplier : 0};
}

void BoostController::DispatchPackState(std::string_view packId) {
  GameSignal::Game::ExpBoost::OnBoosterPackStateChanged.Dispatch(GetBoosterPackState(packId));
}

void BoostController::DispatchRunningRemainingTimes() {
  const int64_t now = GameTime::Now();
  // Copied: a listener may buy or extend a pack while it is told.
  const std::vector<ActiveTemporaryExpBoosterSave> entries = ExpBoostSaveData().ActiveTemporaryBoosters;
  for (const ActiveTemporaryExpBoosterSave& entry : entries)
    if (IsRunning(entry, now))
      GameSignal::Game::ExpBoost::OnBoosterRemainingTimeChanged.Dispatch(
          entry.PackId, static_cast<double>(entry.EndTimeUtc - now));
}

void BoostController::AddForgeBoostTime() {
  const SOBoostGameData* config = Config();
  // Without a configuration asset, a default-constructed SOBoostGameData supplies the duration.
  forgeBoostTimer_.AddTime(config ? config->BonusDurationSeconds : SOBoostGameData().BonusDurationSeconds);
  ExpBoostSaveData().ExpireForgeBoostTime = forgeBoostTimer_.EndTime;
  ExpBoostSaveData().PublicSave();
  // Moving the baseline along keeps the next tick from announcing the same switch again, because
  // OnStateChanged is dispatched below.
  forgeBoostWasActive_ = IsForgeBoostActive();
  SubscribeSecondTickIfNeeded();
  Recalculate();
  GameSignal::Game::Boost::OnStateChanged.Dispatch();
}

bool BoostController::HasEnoughCurrency(ExpBoosterCurrencyType currencyType, int cost) {
  switch (currencyType) {
    case ExpBoosterCurrencyType::Gem: return CurrencyCtrl::IsEnoughGem(cost);
    case ExpBoosterCurrencyType::Bone: return ResourcesCtrl::IsEnoughBone(cost);
    case ExpBoosterCurrencyType::Brick: return ResourcesCtrl::IsEnoughBrick(cost);
  }
  return false;
}

bool BoostController::TrySpendCurrency(ExpBoosterCurrencyType currencyType, int cost,
                                       std::string_view source) {
  if (cost <= 0) return true;
  // The subtract calls hand no result back here, so this check alone decides whether the spend
  // succeeds.
  if (!HasEnoughCurrency(currencyType, cost)) return false;
  switch (currencyType) {
    case ExpBoosterCurrencyType::Brick:
      ResourcesCtrl::SubtractResources(PlayerResourcesType::Brick, cost, source);
      return true;
    case ExpBoosterCurrencyType::Bone:
      ResourcesCtrl::SubtractResources(PlayerResourcesType::Bone, cost, source);
      return true;
    case ExpBoosterCurrencyType::Gem:
      CurrencyCtrl::SubtractCurrency(PlayerCurrencyType::Gem, cost, source, false);
      return true;
  }
  return false;
}

bool BoostController::TryPurchaseAndActivate(std::string_view packId, int priceOverride) {
  const BoosterExchangeShopPackData* packs = ExpBoosterConfig();
  const BoostExchangeShopPackInfo* pack = packs ? packs->GetPack(packId) : nullptr;
  if (!pack) return false;
  // Held permanent packs are refused before the price is taken, so a second purchase costs nothing.
  if (pack->PackType == ExpBoosterPackType::Permanent && ExpBoostSaveData().HasPermanent(packId))
    return false;
  // A negative override selects the configured price. An override of 0 makes the pack free, which
  // is how a rewarded ad grants one.
  const int price = priceOverride < 0 ? pack->Price : priceOverride;
  if (price > 0) {
    if (!HasEnoughCurrency(pack->CurrencyType, price)) return false;
    // Payment comes before activation. The two reasons TryActivatePack has to refuse, an unknown
    // pack and a permanent one already held, have been checked above.
    if (!TrySpendCurrency(pack->CurrencyType, price, "exp_booster_purchase")) return false;
  }
  return TryActivatePack(packId);
}

bool BoostController::TryActivatePack(std::string_view packId) {
  const BoosterExchangeShopPackData* packs = ExpBoosterConfig();
  const BoostExchangeShopPackInfo* pack = packs ? packs->GetPack(packId) : nullptr;
  if (!pack) return false;
  Games::ExpBoostSaveData& record = ExpBoostSaveData();
  if (pack->PackType == ExpBoosterPackType::Permanent) {
    if (record.HasPermanent(packId)) return false;
    record.AddPermanent(packId);
  } else {
    auto found =
        std::find_if(record.ActiveTemporaryBoosters.begin(), record.ActiveTemporaryBoosters.end(),
                     [&](const ActiveTemporaryExpBoosterSave& entry) { return entry.PackId == packId; });
    // A pack that already has an entry is extended through ExpireTimer instead of being listed
    // again. With one entry per pack, its multiplier enters the product once however often it is
    // bought.
    if (found != record.ActiveTemporaryBoosters.end()) {
      TimeCustom::ExpireTimer timer;
      timer.EndTime = found->EndTimeUtc;
      timer.AddTime(pack->DurationSeconds);
      found->EndTimeUtc = timer.EndTime;
    } else {
      const int64_t end = GameTime::Now() + TimeCustom::ExpireTimer::ToWholeSeconds(pack->DurationSeconds);
      record.ActiveTemporaryBoosters.push_back({std::string(packId), end});
    }
  }
  // Saved before any signal goes out, so a listener that reads the record finds the pack in it.
  record.PublicSave();
  SubscribeSecondTickIfNeeded();
  Recalculate();
  DispatchPackState(packId);
  // A permanent pack has no timed entry, so the remaining time sent for it is 0.
  GameSignal::Game::ExpBoost::OnBoosterRemainingTimeChanged.Dispatch(
      std::string(packId), GetTemporaryBoosterRemainingSeconds(packId));
  return true;
}

bool BoostController::TryPurchaseBoosterPack(const BoostExchangeShopPackInfo* packInfo,
                                             const std::function<void()>& onBuySuccess) {
  // Ad packs are refused here and accepted only by TryPurchaseBoosterPackByRewardedAd, so each
  // pack has exactly one of the two ways to be bought.
  if (!packInfo || packInfo->isByAds) return false;
  if (!TryPurchaseAndActivate(packInfo->Id, packInfo->Price)) return false;
  if (onBuySuccess) onBuySuccess();
  return true;
}

void BoostController::TryPurchaseBoosterPackByRewardedAd(const BoostExchangeShopPackInfo* packInfo,
                                                         const std::function<void()>& onBuySuccess,
                                                         const std::function<void()>& onFail) {
  AdsRuleCustomDevar* ads = AdsRuleCustomDevar::Instance();
  if (!packInfo || !packInfo->isByAds || !ads) {
    if (onFail) onFail();
    return;
  }
  // The reward may come after this controller is gone; then the pack cannot be granted and it fails.
  const engine::Ref<BoostController> self(this);
  // The callback copies the pack id and both functions, because it can run long after this call
  // has returned, when packInfo and the caller's functions may no longer exist.
  ads->ShowRewardedVideo(
      "boost_x2_within_5_minutes",
      [self, packId = packInfo->Id, onBuySuccess, onFail] {
        // The price is 0 because watching the ad was the payment. A permanent pack that is already
        // held is still refused, and then onFail runs.
        const bool granted = self && self->TryPurchaseAndActivate(packId, 0);
        const std::function<void()>& callback = granted ? onBuySuccess : onFail;
        if (callback) callback();
      },
      onFail);
}

bool BoostController::PurchaseBoosterPermanentPack() {
  Games::ExpBoostSaveData& record = ExpBoostSaveData();
  // This booster is a flag of its own, apart from the PermanentBoosters list. No price is taken
  // here, so payment is up to the caller.
  if (record.IsOwnBoosterPermanent) return false;
  record.IsOwnBoosterPermanent = true;
  record.PublicSave();
  Recalculate();
  return true;
}

bool BoostController::AnyTemporaryRunning() {
  const int64_t now = GameTime::Now();
  const auto& entries = ExpBoostSaveData().ActiveTemporaryBoosters;
  return std::any_of(entries.begin(), entries.end(),
                     [now](const auto& entry) { return IsRunning(entry, now); });
}

void BoostController::SubscribeSecondTickIfNeeded() {
  // Subscribes at most once, and only when there is something to count down. Any code that starts
  // a timed boost has to call this after storing its end time, or the boost's expiry goes
  // unannounced.
  if (subscribedToSecondTick_ || (!AnyTemporaryRunning() && !IsForgeBoostActive())) return;
  subscribedToSecondTick_ = true;
  TimeManagerVell::SubscribeSecondTick(this, &BoostController::OnSecondTick);
}

void BoostController::UnsubscribeSecondTick() {
  subscribedToSecondTick_ = false;
  TimeManagerVell::UnsubscribeSecondTick(this, &BoostController::OnSecondTick);
}

bool BoostController::RemoveExpiredTemporaryBoosters() {
  Games::ExpBoostSaveData& record = ExpBoostSaveData();
  const int64_t now = GameTime::Now();
  std::vector<std::string> removed;
  // Walking from the back keeps the indices still to be visited valid while entries are erased.
  // The pack id is copied out first, because erasing invalidates the entry reference.
  for (size_t i = record.ActiveTemporaryBoosters.size(); i-- > 0;) {
    const ActiveTemporaryExpBoosterSave& entry = record.ActiveTemporaryBoosters[i];
    if (IsRunning(entry, now)) continue;
    removed.push_back(entry.PackId);
    record.ActiveTemporaryBoosters.erase(record.ActiveTemporaryBoosters.begin() +
                                         static_cast<std::ptrdiff_t>(i));
  }
  if (removed.empty()) return false;
  // Saved before the states are told, so that a listener reads the record as it now stands.
  record.PublicSave();
  for (const std::string& packId : removed) {
    DispatchPackState(packId);
    GameSignal::Game::ExpBoost::OnBoosterRemainingTimeChanged.Dispatch(packId, 0.0);
  }
  return true;
}

void BoostController::OnSecondTick() {
  const bool wasActive = forgeBoostWasActive_;
  const bool isActive = IsForgeBoostActive();
  forgeBoostWasActive_ = isActive;
  const bool removed = RemoveExpiredTemporaryBoosters();
  // Most ticks end nothing and only report the remaining times; the product is recomputed when a
  // pack was removed or the forge boost switched.
  if (removed || wasActive != isActive) Recalculate();
  if (wasActive != isActive) GameSignal::Game::Boost::OnStateChanged.Dispatch();
  DispatchRunningRemainingTimes();
  if (!AnyTemporaryRunning() && !isActive) UnsubscribeSecondTick();
}

}  // namespace Games
