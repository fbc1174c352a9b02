// The game's door to ads: forwards every request to the ad manager with the player's forge level + 1, and
// drops interstitials while the player has removed them.
#pragma once

#include <string>

#include "core/mono_singleton.h"
#include "sdk/i_ad_format.h"

namespace Games {

class AdsRuleCustomDevar : public Korvex::Core::MonoSingleton<AdsRuleCustomDevar> {
 public:
  // The 0-based forge level; 0 without the forge table.
  static int CurrentLevel();

  // `onComplete` runs once the reward is earned, `onFail` when no ad is ready, it fails or closes unrewarded.
  void ShowRewardedVideo(const std::string& where, Korvex::SDK::AdCallback onComplete,
                         Korvex::SDK::AdCallback onFail);
  // With interstitials removed nothing runs, not even `onComplete`.
  void ShowInterstitial(const std::string& where, Korvex::SDK::AdCallback onComplete = {});
  void ShowAppOpenAds(const std::string& where);
  void ShowBanner(const std::string& where);
};

}  // namespace Games
