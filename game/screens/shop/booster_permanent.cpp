/*
 * Shows the permanent booster as either on offer or owned, and grants it on a press. The
 * controller holds the ownership; the view keeps no copy and reads it again at each redraw.
 * Enabling binds the pack and draws it, and a change of the final multiplier redraws it.
 */
#include "game/screens/shop/booster_permanent.h"

#include "game/data/boost/boost_controller.h"
#include "game/data/signals/game_signal.h"
#include "game/screens/notify/notify_ui_handler.h"
#include "platform/text/text_format.h"

namespace Games {

namespace {
BoostController* Boost() { return BoostController::Existing(); }
}  // namespace

void BoosterPermanent::Awake() {
  if (buyBtn) buyBtn->onClick.Add(this, &BoosterPermanent::OnBuyPack);
}

void BoosterPermanent::OnEnable() {
  GameSignal::Game::ExpBoost::OnFinalExpMultiplierChanged.Add(this,
                                                              &BoosterPermanent::OnFinalExpMultiplierChanged);
  Init();
}

void BoosterPermanent::OnDisable() {
  GameSignal::Game::ExpBoost::OnFinalExpMultiplierChanged.Remove(
      this, &BoosterPermanent::OnFinalExpMultiplierChanged);
}

void BoosterPermanent::Init(const void*) {
  const BoosterExchangeShopPackData* packs = BoosterExchangeShopPackData::Instance();
  // Points into the table itself, so the table must outlive this view's use of it.
  packInfo = packs ? &packs->boosterPermanentPackInfo : nullptr;
  ShowView();
}

void BoosterPermanent::ShowView() {
  if (!packInfo) return;
  BoostController* boost = Boost();
  // With no controller the pack counts as not owned, and the button stays selected.
  const bool owned = boost && boost->IsOwnBoosterPermanentPack();
  if (titlePackTxt)
    titlePackTxt->SetValue(engine::Format("Boost Exp x{0} Forever", packInfo->PermanentBooster));
  // It costs nothing, so before it is owned the button offers it plainly.
  if (pricePackTxt) pricePackTxt->SetValue(owned ? "Owned" : "Get");
  if (buyBtn) buyBtn->SetIsSelect(!owned);
}

void BoosterPermanent::OnBuyPack() {
  // The selected state is the guard against a second purchase: ShowView clears it once the pack is
  // owned.
  if (!buyBtn || !buyBtn->IsSelect()) return;
  BoostController* boost = Boost();
  if (!boost) return;
  boost->PurchaseBoosterPermanentPack();
  OnBuySuccess();
}

// Redrawing after the purchase is what turns the button to its owned state.
void BoosterPermanent::OnBuySuccess() {
  NotifyUIHandler::Notify.Dispatch();
  ShowView();
}

}  // namespace Games
