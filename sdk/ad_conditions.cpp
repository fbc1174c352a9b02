/*
 * Implements the show rules, each of which answers CanShow through Refuse or Allow, so the
 * returned boolean and the reason text agree. A rule allows the ad types it does not govern.
 * Levels and the remove and hide flags are read through the supplied functions at each check
 * rather than stored, while the capping clocks live in AdCappingManager and the closing times in
 * AdHistoryTracker.
 */
#include "sdk/ad_conditions.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "sdk/ad_capping_manager.h"
#include "sdk/ad_history_tracker.h"

namespace Korvex::SDK {

namespace {
// Returns false so that a rule can set the reason and refuse in one statement.
bool Refuse(std::string& reason, std::string why) {
  reason = std::move(why);
  return false;
}

bool Allow(std::string& reason) {
  // Clearing keeps a refusal left in a reused string from being read as this rule's answer.
  reason.clear();
  return true;
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }
}  // namespace

CappingTimeCondition::CappingTimeCondition(AdUnitType adUnitType, float cappingTime, float startCounter)
    : adUnitType_(adUnitType) {
  // The interval is kept on the manager by type, not in this object, so a second rule for the same
  // type replaces it for both. Without an instance nothing is set.
  if (AdCappingManager* capping = AdCappingManager::Instance())
    capping->SetCappingLimit(adUnitType, cappingTime, startCounter);
}

bool CappingTimeCondition::CanShow(AdUnitType adType, const std::string&, std::string& reason) {
  AdCappingManager* capping = AdCappingManager::Instance();
  // Without a manager the rule allows the ad, since there is no clock to ask.
  if (adType == adUnitType_ && capping && !capping->IsCappingReady(adUnitType_))
    return Refuse(reason, "capping_not_ready_" + EnumName(adUnitType_));
  return Allow(reason);
}

std::string CappingTimeCondition::GetString() { return "Condition: Capping Time: " + EnumName(adUnitType_); }

MinLevelCondition::MinLevelCondition(int minLevelRequired, std::function<int()> getCurrentLevelFunc)
    : minLevelRequired_(minLevelRequired), getCurrentLevelFunc_(std::move(getCurrentLevelFunc)) {}

bool MinLevelCondition::CanShow(AdUnitType adType, const std::string&, std::string& reason) {
  // An empty function would throw when called, so it is tested first, and the rule then allows.
  if (adType == AdUnitType::Interstitial && getCurrentLevelFunc_) {
    const int level = getCurrentLevelFunc_();
    // The minimum itself passes: with 5 required, level 4 gives "level_too_low_(4<5)" and level 5
    // is allowed.
    if (level < minLevelRequired_)
      return Refuse(reason, fmt::format("level_too_low_({}<{})", level, minLevelRequired_));
  }
  return Allow(reason);
}

std::string MinLevelCondition::GetString() {
  return fmt::format("Condition: Min Level: {}", minLevelRequired_);
}

RemoveAdCondition::RemoveAdCondition(std::vector<AdUnitType> removeAdUnits,
                                     std::function<bool()> getRemoveAdFunc)
    : removeAdUnits_(std::move(removeAdUnits)), getRemoveAdFunc_(std::move(getRemoveAdFunc)) {}

bool RemoveAdCondition::CanShow(AdUnitType adType, const std::string&, std::string& reason) {
  const bool listed = std::find(removeAdUnits_.begin(), removeAdUnits_.end(), adType) != removeAdUnits_.end();
  // The tests run in this order so that the function is called only for a listed type and only
  // when it is set.
  if (listed && getRemoveAdFunc_ && getRemoveAdFunc_())
    return Refuse(reason, "can remove_ad_" + EnumName(adType));
  return Allow(reason);
}

std::string RemoveAdCondition::GetString() {
  std::string names;
  // The separator goes in front of each name after the first, as in "Banner, Interstitial".
  for (AdUnitType type : removeAdUnits_) names += (names.empty() ? "" : ", ") + EnumName(type);
  return "Condition: Remove: " + names;
}

CrossFormatCooldownCondition::CrossFormatCooldownCondition(AdUnitType targetAdType, AdUnitType triggerAdType,
                                                           float cooldownSeconds)
    : targetAdType_(targetAdType), triggerAdType_(triggerAdType), cooldownSeconds_(cooldownSeconds) {}

bool CrossFormatCooldownCondition::CanShow(AdUnitType adType, const std::string&, std::string& reason) {
  if (adType == targetAdType_) {
    // A trigger type that has not closed yet reports 999999 s, which lets cooldowns of ordinary
    // length pass. Against a cooldown of 30 s, 12.34 s is refused and printed as 12.3s, while
    // exactly 30 s is allowed.
    const float since = AdHistoryTracker::GetTimeSinceLastClosed(triggerAdType_);
    if (since < cooldownSeconds_)
      return Refuse(reason, fmt::format("cooldown_from_{}_({:.1f}s < {}s)", EnumName(triggerAdType_), since,
                                        cooldownSeconds_));
  }
  return Allow(reason);
}

std::string CrossFormatCooldownCondition::GetString() {
  return fmt::format("Cross format cooldown: {}", cooldownSeconds_);
}

HideBannerFromRemote::HideBannerFromRemote(std::function<bool()> getHideBannerFunc)
    : getHideBannerFunc_(std::move(getHideBannerFunc)) {}

bool HideBannerFromRemote::CanShow(AdUnitType adType, const std::string& where, std::string& reason) {
  if (adType == AdUnitType::Banner && getHideBannerFunc_ && getHideBannerFunc_())
    return Refuse(reason, "can hide_banner_" + where);
  return Allow(reason);
}

std::string HideBannerFromRemote::GetString() {
  // Asks the function anew, so the text shows the flag's present value; without a function nothing
  // follows the colon.
  return std::string("Condition: Hide banner: ") +
         (getHideBannerFunc_ ? TrueFalse(getHideBannerFunc_()) : "");
}

ShowAdByKey::ShowAdByKey(AdUnitType adType, std::function<bool()> funcCheckHideAd)
    : adType_(adType), funcCheckHideAd_(std::move(funcCheckHideAd)) {}

bool ShowAdByKey::CanShow(AdUnitType adType, const std::string&, std::string& reason) {
  if (adType == adType_ && funcCheckHideAd_) {
    // True hides the ad, whatever the class name suggests, so a refused banner reads "ShowAdByKey:
    // Banner - True".
    const bool hide = funcCheckHideAd_();
    if (hide) return Refuse(reason, fmt::format("ShowAdByKey: {} - {}", EnumName(adType_), TrueFalse(hide)));
  }
  return Allow(reason);
}

}  // namespace Korvex::SDK
