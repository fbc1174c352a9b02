/*
 * Draws one booster pack and sends its purchase to the boost controller, by ad or by price. While
 * enabled, the view listens to three balances and three booster signals: balance changes update
 * only the button, time signals only the countdown, and the other two redraw everything. Purchases
 * finish in a callback that ends in OnBuySuccess. Drawing and buying need both a bound pack and an
 * existing controller, and quietly do nothing without them.
 */
#include "game/screens/shop/booster_exchange_shop_pack.h"

#include "game/data/player/player_model.h"
#include "game/data/signals/game_signal.h"
#include "game/data/time/time_utility.h"
#include "game/screens/notify/notify_ui_handler.h"
#include "platform/text/text_format.h"
#include "ui/toast.h"

namespace Games {

using Scripts::Model::PlayerModel;

// The result is tested for null wherever it is used, since it only looks up a controller.
BoostController* BoosterExchangeShopPack::Boost() { return BoostController::Existing(); }

bool BoosterExchangeShopPack::CanExchangeByGem() const {
  return packInfo && BoostController::HasEnoughCurrency(packInfo->CurrencyType, packInfo->Price);
}

void BoosterExchangeShopPack::OnEnable() {
  // Every balance a price can be in, so that the button follows the pack's own currency.
  PlayerModel::PlayerGem().OnValueChange.Add(this, &BoosterExchangeShopPack::OnCurrencyValueChange);
  PlayerModel::PlayerBone().OnValueChange.Add(this, &BoosterExchangeShopPack::OnCurrencyValueChange);
  PlayerModel::PlayerBrick().OnValueChange.Add(this, &BoosterExchangeShopPack::OnCurrencyValueChange);
  GameSignal::Game::ExpBoost::OnFinalExpMultiplierChanged.Add(
      this, &BoosterExchangeShopPack::OnFinalExpMultiplierChanged);
  GameSignal::Game::ExpBoost::OnBoosterRemainingTimeChanged.Add(
      this, &BoosterExchangeShopPack::OnBoosterRemainingTimeChanged);
  GameSignal::Game::ExpBoost::OnBoosterPackStateChanged.Add(
      this, &BoosterExchangeShopPack::OnBoosterPackStateChanged);
  // Signals sent while the view was disabled were not heard, so it catches up with a full redraw.
  ShowView();
}

// Mirrors OnEnable handler by handler: one added there but not removed here would be bound again
// on the next enable.
void BoosterExchangeShopPack::OnDisable() {
  PlayerModel::PlayerGem().OnValueChange.Remove(this, &BoosterExchangeShopPack::OnCurrencyValueChange);
  PlayerModel::PlayerBone().OnValueChange.Remove(this, &BoosterExchangeShopPack::OnCurrencyValueChange);
  PlayerModel::PlayerBrick().OnValueChange.Remove(this, &BoosterExchangeShopPack::OnCurrencyValueChange);
  GameSignal::Game::ExpBoost::OnFinalExpMultiplierChanged.Remove(
      this, &BoosterExchangeShopPack::OnFinalExpMultiplierChanged);
  GameSignal::Game::ExpBoost::OnBoosterRemainingTimeChanged.Remove(
      this, &BoosterExchangeShopPack::OnBoosterRemainingTimeChanged);
  GameSignal::Game::ExpBoost::OnBoosterPackStateChanged.Remove(
      this, &BoosterExchangeShopPack::OnBoosterPackStateChanged);
}

void BoosterExchangeShopPack::Init(ShopPackData data) {
  // For another kind of description get_if gives null, so packInfo is cleared and ShowView returns
  // before drawing.
  const BoostExchangeShopPackInfo* const* pack = std::get_if<const BoostExchangeShopPackInfo*>(&data);
  packInfo = pack ? *pack : nullptr;
  ShowView();
}

void BoosterExchangeShopPack::ShowView() {
  if (!packInfo || !Boost()) return;
  if (rewardExchangeTxt)
    rewardExchangeTxt->SetValue(BoosterExchangeShopPackData::GetExchangeReward(packInfo));
  if (timeRewardExchangeText)
    timeRewardExchangeText->SetValue(BoosterExchangeShopPackData::TimeExchangeReward(packInfo));
  // An ad pack is always selectable and carries the notify mark; a priced pack has no mark, and
  // its button follows the balance.
  if (packInfo->isByAds) {
    if (priceExchangeTxt) priceExchangeTxt->SetValue("ADS");
    if (exchangeBtn) exchangeBtn->SetIsSelect(true);
    if (notifyObj) notifyObj->SetActive(true);
  } else {
    if (priceExchangeTxt) priceExchangeTxt->SetValue(engine::Format("<sprite index=0> {0}", packInfo->Price));
    if (exchangeBtn) exchangeBtn->SetIsSelect(CanExchangeByGem());
    if (notifyObj) notifyObj->SetActive(false);
  }
  RefreshRemainingTimeText();
}

// Takes the time from the signal when one is passed in, and otherwise asks the controller by pack
// id.
void BoosterExchangeShopPack::RefreshRemainingTimeText(std::optional<double> seconds) {
  BoostController* boost = Boost();
  if (!timeToRemainingTxt || !packInfo || !boost) return;
  if (packInfo->PackType == ExpBoosterPackType::Permanent) {
    timeToRemainingTxt->Owner().SetActive(false);
    return;
  }
  const double left = seconds ? *seconds : boost->GetTemporaryBoosterRemainingSeconds(packInfo->Id);
  // The label is hidden once no time is left: 75 seconds show it, 0 hides it and skips the text.
  timeToRemainingTxt->Owner().SetActive(left > 0);
  if (left > 0) timeToRemainingTxt->SetValue(TimeCustom::TimeUtility::FormatMmSs(left));
}

void BoosterExchangeShopPack::OnBuyPack() {
  BoostController* boost = Boost();
  if (!packInfo || !boost) return;
  // The purchase may finish after the view is gone, so the callback checks this reference before
  // it calls back.
  const engine::Ref<BoosterExchangeShopPack> self(this);
  auto onBuySuccess = [self] {
    if (self) self->OnBuySuccess();
  };
  // Ad packs leave here, before the balance test, which only concerns priced packs.
  if (packInfo->isByAds) {
    boost->TryPurchaseBoosterPackByRewardedAd(packInfo, onBuySuccess, {});
    return;
  }
  // The balance is read again at the press instead of relying on the look the button was last
  // given.
  if (!CanExchangeByGem()) {
    Korvex::Core::UI::Toast::Show("You enough gem !", 1.3f);
    return;
  }
  boost->TryPurchaseBoosterPack(packInfo, onBuySuccess);
}

void BoosterExchangeShopPack::OnBuySuccess() {
  NotifyUIHandler::Notify.Dispatch();
  ShowView();
}

// The signal's value doesn't tell which currency changed, so it is ignored and the pack's own
// balance is read afresh. Ad packs don't depend on a balance and are skipped.
void BoosterExchangeShopPack::OnCurrencyValueChange(float) {
  if (!packInfo || packInfo->isByAds || !exchangeBtn) return;
  exchangeBtn->SetIsSelect(CanExchangeByGem());
}

// Every booster's time arrives here, so the id picks out this pack's own.
void BoosterExchangeShopPack::OnBoosterRemainingTimeChanged(const std::string& packId, double seconds) {
  if (packInfo && packId == packInfo->Id) RefreshRemainingTimeText(seconds);
}

void BoosterExchangeShopPack::OnBoosterPackStateChanged(const ExpBoosterPackState& state) {
  if (packInfo && state.PackId == packInfo->Id) ShowView();
}

// Without the table the views are left as they are, neither bound nor hidden.
void BoosterListExchangePack::Init() {
  const BoosterExchangeShopPackData* packs = BoosterExchangeShopPackData::Instance();
  if (packs) BindShopPacks(packs->boostExchangePackInfos, boostExchangePacks);
}

}  // namespace Games
