// The auto-forge button beside the loot chest: shown from one forge level, usable from another. It sits on
// a holder that stays active and shows or hides the button. The button's selected look means on or locked;
// while auto-forge runs its pointing hand bobs.
#pragma once

#include "platform/animation/tween.h"
#include "platform/scene/component.h"
#include "ui/custom_select_button.h"

namespace Games {

class AutoForgeButton : public engine::Component {
 public:
  engine::Ref<Korvex::Core::UI::CustomSelectButton> myButton;
  // The pointing hand; shown once the button works.
  engine::Ref<engine::Object> tutorialHandleObject;
  // The hand's bob: how far it rises and how long one way takes.
  float hintRise = 24;
  float hintSeconds = 0.45f;
  // Forge levels (0-based) from which the button is visible and works.
  int _levelCanShow = 1;
  int _levelCanUse = 2;

  void OnUpdateLevel(int level);
  void OnChangeAutoForge();
  void ViewMyButton();
  void OnClick();
  bool IsHintPlaying() const { return _hint.IsActive() && _hint.IsPlaying(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void StopHint();

  engine::Tween _hint;
  bool _hasHintRest = false;
  engine::Vec2 _hintRest{0, 0};
};

}  // namespace Games
