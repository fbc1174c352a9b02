/*
 * Turns a rewarded ad into forge boost time and paints the button from the boost controller's
 * state. While the component is enabled, the second tick and the boost signal both lead to
 * RefreshView, which reads everything afresh and so can run at any moment. The level signal leads
 * to OnUpdateLevel, which handles only the lock and the visibility. Subscriptions made in OnEnable
 * are undone one for one in OnDisable.
 */
#include "game/screens/forge/boost_forge_button.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/data/ads/ads_rule_custom_devar.h"
#include "game/data/boost/boost_controller.h"
#include "game/data/forge/so_rarity_config_data.h"
#include "game/data/signals/game_signal.h"
#include "game/data/time/time_manager_vell.h"
#include "game/data/time/time_utility.h"
#include "platform/base/numbers.h"
#include "ui/toast.h"

namespace Games {

void BoostForgeButton::Awake() {
  if (myButton) myButton->onClick.Add(this, &BoostForgeButton::OnClick);
}

void BoostForgeButton::OnEnable() {
  // Applied by hand, because level changes made while the component was disabled were not heard.
  OnUpdateLevel(SORarityConfigData::CurrentForgeLevel());
  TimeCustom::TimeManagerVell::SubscribeSecondTick(this, &BoostForgeButton::RefreshView);
  GameSignal::Game::LevelRarity::OnUpdateLevel.Add(this, &BoostForgeButton::OnUpdateLevel);
  GameSignal::Game::Boost::OnStateChanged.Add(this, &BoostForgeButton::RefreshView);
  RefreshView();
}

void BoostForgeButton::OnDisable() {
  TimeCustom::TimeManagerVell::UnsubscribeSecondTick(this, &BoostForgeButton::RefreshView);
  GameSignal::Game::LevelRarity::OnUpdateLevel.Remove(this, &BoostForgeButton::OnUpdateLevel);
  GameSignal::Game::Boost::OnStateChanged.Remove(this, &BoostForgeButton::RefreshView);
}

void BoostForgeButton::OnUpdateLevel(int level) {
  if (myButton) myButton->SetIsSelect(level < _levelCanUse);
  // The component sits on a holder that stays active, so that it goes on hearing the level.
  if (myButton) myButton->Owner().SetActive(level >= _levelCanShow);
}

void BoostForgeButton::OnClick() {
  // Levels count from 0, so the default _levelCanUse of 2 is the "level 3" of the toast.
  if (SORarityConfigData::CurrentForgeLevel() < _levelCanUse) {
    Korvex::Core::UI::Toast::Show("Unlock at level 3", 1.3f);
    return;
  }
  AdsRuleCustomDevar* ads = AdsRuleCustomDevar::Instance();
  if (!ads) return;
  ads->ShowRewardedVideo("boost_x2_within_5_minutes",
                         [self = engine::Ref<BoostForgeButton>(this)] {
                           // The reward does not depend on the button: the boost is added even if
                           // the button is gone by then, and only the repaint needs it.
                           if (BoostController* boost = BoostController::Instance())
                             boost->AddForgeBoostTime();
                           if (self) self->RefreshView();
                         },
                         {});
}

void BoostForgeButton::RefreshView() {
  if (!BoostController::IsInitialized()) return;
  BoostController* boost = BoostController::Instance();
  const bool active = boost->IsForgeBoostActive();
  const SOBoostGameData* config = BoostController::Config();
  const int bonusSeconds = config ? config->BonusDurationSeconds : 300;
  // 300 seconds give 5 minutes; 20 seconds would round to 0 and are raised to 1.
  const int minutes = std::max(1, engine::RoundToInt<int>(static_cast<double>(bonusSeconds) / 60.0));
  if (activeStateRoot) activeStateRoot->SetActive(active);
  if (inactiveStateRoot) inactiveStateRoot->SetActive(!active);
  if (boostInfoText)
    boostInfoText->SetValue(active
                                ? fmt::format("Boost x{:.2f}", boost->ForgeBoostMultiplier())
                                : fmt::format("Boost x{:.2f}\n+{}m", boost->ForgeBoostMultiplier(), minutes));
  // Emptied when no boost runs, so that the last countdown does not stay on screen.
  if (remainingTimeText)
    remainingTimeText->SetValue(
        active ? TimeCustom::TimeUtility::FormatCompactMinutesSeconds(boost->RemainingSeconds()) : "");
}

}  // namespace Games
