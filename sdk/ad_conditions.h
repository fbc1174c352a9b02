// Show rules: each may refuse one type of ad for a reason of its own. Every non-rewarded show asks the
// registered rules in order, and the first refusal ends it. Type names in the reasons are the enumerator
// names ("Interstitial").
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sdk/ad_enums.h"

namespace Korvex::SDK {

class IAdCondition {
 public:
  virtual ~IAdCondition() = default;
  // True lets the ad show (and empties `reason`); false refuses it and says why.
  virtual bool CanShow(AdUnitType adType, const std::string& where, std::string& reason) = 0;
  // One line for debug displays.
  virtual std::string GetString() = 0;
};

// Refuses its type until the capping clock has reached the interval; made, it sets the interval (and a
// clock starting at `startCounter` when the type has none) on the capping manager.
class CappingTimeCondition final : public IAdCondition {
 public:
  CappingTimeCondition(AdUnitType adUnitType, float cappingTime, float startCounter);
  bool CanShow(AdUnitType adType, const std::string& where, std::string& reason) override;
  std::string GetString() override;

 private:
  AdUnitType adUnitType_;
};

// Refuses interstitials while the level is below the minimum.
class MinLevelCondition final : public IAdCondition {
 public:
  MinLevelCondition(int minLevelRequired, std::function<int()> getCurrentLevelFunc);
  bool CanShow(AdUnitType adType, const std::string& where, std::string& reason) override;
  std::string GetString() override;

 private:
  int minLevelRequired_;
  std::function<int()> getCurrentLevelFunc_;
};

// Refuses the listed types while the function says ads are removed.
class RemoveAdCondition final : public IAdCondition {
 public:
  RemoveAdCondition(std::vector<AdUnitType> removeAdUnits, std::function<bool()> getRemoveAdFunc);
  bool CanShow(AdUnitType adType, const std::string& where, std::string& reason) override;
  std::string GetString() override;

 private:
  std::vector<AdUnitType> removeAdUnits_;
  std::function<bool()> getRemoveAdFunc_;
};

// Refuses the target type for a while after an ad of the trigger type closed.
class CrossFormatCooldownCondition final : public IAdCondition {
 public:
  CrossFormatCooldownCondition(AdUnitType targetAdType, AdUnitType triggerAdType, float cooldownSeconds);
  bool CanShow(AdUnitType adType, const std::string& where, std::string& reason) override;
  std::string GetString() override;

 private:
  AdUnitType targetAdType_;
  AdUnitType triggerAdType_;
  float cooldownSeconds_;
};

// Refuses banners while the function says the remote configuration switched them off.
class HideBannerFromRemote final : public IAdCondition {
 public:
  explicit HideBannerFromRemote(std::function<bool()> getHideBannerFunc);
  bool CanShow(AdUnitType adType, const std::string& where, std::string& reason) override;
  std::string GetString() override;

 private:
  std::function<bool()> getHideBannerFunc_;
};

// Refuses its type while the function answers true.
class ShowAdByKey final : public IAdCondition {
 public:
  ShowAdByKey(AdUnitType adType, std::function<bool()> funcCheckHideAd);
  bool CanShow(AdUnitType adType, const std::string& where, std::string& reason) override;
  std::string GetString() override { return "Condition: ShowAdByKey"; }

 private:
  AdUnitType adType_;
  std::function<bool()> funcCheckHideAd_;
};

}  // namespace Korvex::SDK
