// The popup of a return after an absence: how long the hero went on fighting and the bricks and loot
// experience found meanwhile, granted once, plain or multiplied by a rewarded ad. It closes only through
// its two buttons, and both grant: an ad that fails, is not ready or is closed early still pays the plain
// amount.
#pragma once

#include <cstdint>

#include "platform/canvas/button.h"
#include "platform/canvas/text/text.h"
#include "ui/ui_popup.h"

namespace Games {

class OfflineEarningPopup : public Korvex::Core::UI::UIPopup<OfflineEarningPopup> {
 public:
  static constexpr float kMaxAdsMultiplier = 10;
  // The enemy count the summary always shows.
  static constexpr float kDefeatedEnemies = 10;

  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> doubleButton;
  engine::Ref<engine::Text> durationText;
  engine::Ref<engine::Text> summaryText;
  engine::Ref<engine::Text> experienceText;
  engine::Ref<engine::Text> expLootPerTimeText;
  engine::Ref<engine::Text> brickPerHourText;
  engine::Ref<engine::Text> maxRewardInfoText;
  // The highlight of the numbers.
  engine::Color color = engine::Color::White();

  // Re-arms the popup for an absence of `offlineSeconds` (uncapped) and fills the texts.
  void Init(int64_t offlineSeconds);
  // Grants the earnings times `scale`, at most once per Init; a scale of 0 or less grants nothing.
  void Claim(float scale);
  bool Claimed() const { return _claimed; }
  float NumberBrick() const { return _numberBrick; }
  float NumberExploot() const { return _numberExploot; }
  float AdsMultiplier() const { return _adsMultiplier; }

  void OnClickCloseButton();
  void OnClickDoubleAdsButton();

 protected:
  void Start() override;

 private:
  void OnAdRewarded();
  void OnAdFailed();

  float _numberBrick = 0;
  float _numberExploot = 0;
  float _adsMultiplier = 1;
  bool _claimed = false;
  // Set while the ad runs, so that a second press asks for no second ad.
  bool _waitingForAd = false;
};

}  // namespace Games
