/*
 * Works out the reward for an absence, displays it and pays it once. Init resets the state and
 * takes the amounts from the offline data; after that each button path ends in Claim and Close,
 * the double button by way of a rewarded ad whose callbacks choose the scale. The shared _claimed
 * flag decides between them: whichever path comes first pays, and a later one returns without
 * effect. Init has to come before the buttons, because the amounts start at zero.
 */
#include "game/screens/offline/offline_earning_popup.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "core/string_utils.h"
#include "game/data/ads/ads_rule_custom_devar.h"
#include "game/data/forge/so_rarity_config_data.h"
#include "game/data/game/so_offline_earning_game_data.h"
#include "game/data/time/time_utility.h"
#include "game/data/wallet/resources_ctrl.h"
#include "platform/base/numbers.h"

namespace Games {

namespace {

using Korvex::Core::StringUtils;

constexpr const char* kAdPlacement = "claim_x2_offline_earning_by_ads";

// Below a thousand the plain number, from there "K", "M" and "B" with two decimals.
std::string Money(float value) { return StringUtils::FormatMoney(value, 0); }

}  // namespace

void OfflineEarningPopup::Start() {
  UIPopup<OfflineEarningPopup>::Start();
  if (closeButton) closeButton->OnClick().Add(this, &OfflineEarningPopup::OnClickCloseButton);
  if (doubleButton) doubleButton->OnClick().Add(this, &OfflineEarningPopup::OnClickDoubleAdsButton);
}

void OfflineEarningPopup::Init(int64_t offlineSeconds) {
  _claimed = false;
  _waitingForAd = false;
  const SOOfflineEarningGameData* data = SOOfflineEarningGameData::Instance();
  if (!data) {
    // With zero amounts the buttons still work: Claim sets its flag, grants nothing, and the popup
    // closes.
    _numberBrick = _numberExploot = 0;
    return;
  }
  // Only the displayed duration is capped here; the reward getters below receive the full absence.
  // With a maximum of 7200, an absence of 10000 seconds is displayed as 7200.
  const float shown =
      std::min(static_cast<float>(offlineSeconds), static_cast<float>(data->maxOfflineSeconds));
  _numberBrick = static_cast<float>(data->GetBrick(offlineSeconds));
  _numberExploot = static_cast<float>(data->GetExpLoot(offlineSeconds));
  // The multiplier ends up as 1 or between 2 and 10: a configured 25 becomes 10 and a 0 becomes 1,
  // so watching the ad cannot pay less than closing.
  _adsMultiplier = std::min(static_cast<float>(data->adsMultiplier), kMaxAdsMultiplier);
  if (_adsMultiplier < 2) _adsMultiplier = 1;

  auto highlight = [this](const std::string& text) { return StringUtils::ToColor(text, color); };
  if (durationText)
    durationText->SetValue("while you were away for " +
                           highlight(TimeCustom::TimeUtility::FormatHhMm(shown)) +
                           " your hero continued fighting");
  if (summaryText)
    summaryText->SetValue("Defeated " + highlight(Money(kDefeatedEnemies)) +
                          " enemies\r\nFound <sprite index=0>" + highlight(Money(_numberBrick)) +
                          " loot boxes");
  if (experienceText)
    experienceText->SetValue("Earned <sprite index=0>" + highlight(Money(_numberExploot)) + " experience");
  if (expLootPerTimeText) expLootPerTimeText->SetValue(Money(data->ExpLootPerHour()) + "/h");
  if (brickPerHourText) brickPerHourText->SetValue(Money(data->BrickPerHour()) + "/h");
  if (maxRewardInfoText)
    maxRewardInfoText->SetValue(fmt::format("Max Reward {}h", data->maxOfflineSeconds / 3600));
}

void OfflineEarningPopup::Claim(float scale) {
  // Written as a negated comparison so that NaN is refused too. A refused scale leaves _claimed
  // unset, so a valid claim can still follow.
  if (!(scale > 0) || _claimed) return;
  // Set before anything is granted, so a claim triggered from inside the grants cannot pay a
  // second time.
  _claimed = true;
  // Rounding comes after scaling, so the multiplier acts on the unrounded amount; a result of zero
  // skips the grant.
  const int bricks = engine::RoundToInt(_numberBrick * scale);
  if (bricks > 0)
    ResourcesCtrl::AddResources(PlayerResourcesType::Brick, static_cast<float>(bricks), "offline_earning");
  const int exp = engine::RoundToInt(_numberExploot * scale);
  if (exp > 0)
    if (SORarityConfigData* forge = SORarityConfigData::Instance()) forge->AddLootExp(exp);
}

void OfflineEarningPopup::OnClickCloseButton() {
  // This button stays usable while an ad is pending. It then pays the plain amount, and the ad's
  // callback later finds _claimed set and does nothing.
  if (_claimed) return;
  Claim(1);
  Close();
}

void OfflineEarningPopup::OnClickDoubleAdsButton() {
  if (_claimed || _waitingForAd) return;
  // Set before the request, because a callback that arrives during the call clears it; setting it
  // afterwards would leave the double button blocked.
  _waitingForAd = true;
  // The ad may outlast the popup, so both callbacks hold a reference and test it before use.
  AdsRuleCustomDevar::Instance()->ShowRewardedVideo(
      kAdPlacement,
      [self = engine::Ref<OfflineEarningPopup>(this)] {
        if (self) self->OnAdRewarded();
      },
      [self = engine::Ref<OfflineEarningPopup>(this)] {
        if (self) self->OnAdFailed();
      });
}

void OfflineEarningPopup::OnAdRewarded() {
  _waitingForAd = false;
  if (_claimed) return;
  Claim(_adsMultiplier);
  Close();
}

void OfflineEarningPopup::OnAdFailed() {
  _waitingForAd = false;
  if (_claimed) return;
  // The absence is still paid, at the plain amount.
  Claim(1);
  Close();
}

}  // namespace Games
