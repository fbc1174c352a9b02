// The forge-level popup: the rarity odds of this forge level beside those of the next, and, once the bar
// is full, the button that completes the level for a reward of 20 gems. After completing, the rows pulse
// one after the other and the popup closes.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/animation/tween.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text/text.h"
#include "platform/scene/component.h"
#include "ui/ui_popup.h"

namespace Games {

// One odds row.
class RarityElementUI : public engine::Component {
 public:
  engine::Ref<engine::Image> backGroundImage;
  // May be absent.
  engine::Ref<engine::Image> lightFlashImage;
  engine::Ref<engine::Text> CurrentRateText;
  engine::Ref<engine::Text> NextRateText;
  float flashPeakAlpha = 0.85f;

  void Show(std::string_view sprite, std::string_view current, std::string_view next);
  engine::Tween PlayLevelUpEffect(engine::Vec3 punch, float duration);
  void ResetLevelUpEffect();

 private:
  void ResetFlash();
};

class LevelRarityPopup : public Korvex::Core::UI::UIPopup<LevelRarityPopup> {
 public:
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> completeButton;
  engine::Ref<engine::Text> titleLevelText;
  engine::Ref<engine::Text> currentLevelText;
  engine::Ref<engine::Text> nextLevelText;
  // The reward label; the gems fly from it.
  engine::Ref<engine::Text> rewardLevelCompleteText;
  engine::Ref<engine::Text> lootExpText;
  engine::Ref<engine::Image> lootExpFill;
  // Shown while the level is not full.
  engine::Ref<engine::Object> lootExpFillParent;
  std::vector<engine::Ref<RarityElementUI>> rarityElementUIList;
  float rarityPunchScale = 1.12f;
  float rarityPunchDuration = 0.28f;
  float rarityPunchInterval = 0.08f;

  void Init() { Show(); }
  void Show();
  void OnClickCompleteButton();
  void PlayRarityRevealAnimation();
  void CompleteRarityReveal();
  void KillRarityReveal();
  bool IsPlayingLevelUpAnim() const { return _isPlayingLevelUpAnim; }

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  void OnClickCloseButton() { Close(); }
  void ResetRarityElementScales();

  int64_t _lootExpCurrent = 0;
  int64_t _lootExpLevelUp = 0;
  engine::Sequence _rarityRevealSequence;
  bool _hasRevealSequence = false;
  bool _isPlayingLevelUpAnim = false;
};

}  // namespace Games
