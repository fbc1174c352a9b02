// The world-space health bar over a unit: a fill that jumps to the new health and a trail behind it that
// follows in 0.2 s. Both fills are cut off from the right by a clip value (0 shows the whole bar, 1 nothing),
// always clamped to 0..1. A hit shows the bar; it hides itself when the trail ends with health exactly 0.
#pragma once

#include <string>

#include "game/battle/stats/base_stat.h"
#include "platform/animation/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace engine {
class SpriteRenderer;
class WorldText;
}  // namespace engine

namespace Games {

class HealthBar : public engine::Component {
 public:
  static constexpr float TransitionDuration = 0.2f;

  bool isShowText = false;
  engine::Ref<engine::SpriteRenderer> fillRenderer;
  engine::Ref<engine::SpriteRenderer> fillTransitionRenderer;
  engine::Ref<engine::WorldText> txtCurrentHealth;

  // Writes the text, fills the bar and shows or hides it; stops a trail still running from the last life.
  void Init(const BaseStat& stat, bool isAutoActive = true);
  void UpdateHealthBar(const BaseStat& stat);
  void UpdateFill(float value);
  void UpdateFillTransition(float value);
  void HideHealBar();

  float Fill() const { return _fillValue; }
  float FillTransition() const { return _fillTransitionValue; }
  bool IsTransitionRunning() const { return _fillTransitionTween.IsActive(); }
  // The present value clamped to 0..full without decimals; a negative value reads "0".
  static std::string HealthText(const BaseStat& stat);

 private:
  static void ApplyClip(engine::SpriteRenderer* renderer, float value);
  void WriteText(const BaseStat& stat);

  float _fillValue = 0;
  float _fillTransitionValue = 0;
  engine::Tween _fillTransitionTween;
};

}  // namespace Games
