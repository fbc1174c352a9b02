/*
 * Scales the button between two sizes around the base Button handling, with one tween handle
 * shared by press and release.
 */
#include "game/screens/tabs/custom_button.h"

#include "core/audio_manager.h"
#include "game/data/game/audio_id.h"
#include "platform/animation/tweens.h"

namespace Games {

void CustomButton::OnPointerDown(const engine::PointerEventData& event) {
  Button::OnPointerDown(event);
  PlayClickSound();
  // The previous tween is killed first, or a quick press and release would leave two tweens
  // writing the same scale.
  _btnTween.Kill();
  _btnTween = engine::Tweens::Scale(GetTransform(), maxScale, scaleTime).SetEase(ease);
}

void CustomButton::OnPointerUp(const engine::PointerEventData& event) {
  Button::OnPointerUp(event);
  _btnTween.Kill();
  _btnTween = engine::Tweens::Scale(GetTransform(), baseScale, easingTime).SetEase(ease);
}

void CustomButton::OnDisable() {
  Button::OnDisable();
  _btnTween.Kill();
  // Set at once rather than tweened, so the next showing starts from baseScale.
  GetTransform().SetLocalScale(engine::Vec3(baseScale));
}

void CustomButton::PlayClickSound() { Korvex::Core::AudioManager::PlayAudio(AudioID::ButtonClick()); }

}  // namespace Games
