#include "game/battle/feedback/health_bar.h"

#include <algorithm>

#include "core/game_utils.h"
#include "game/battle/units/base_character.h"
#include "platform/animation/tweens.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text/world_text.h"
#include "platform/scene/object.h"
#include "platform/text/number_format.h"

namespace Games {

void HealthBar::ApplyClip(engine::SpriteRenderer* renderer, float value) {
  if (!renderer) return;
  // Cut off from the right: the kept share of the sprite runs from its left edge.
  // The clip reaches past the sprite's top and bottom so that only its right side is ever cut.
  engine::Rect rect = renderer->LocalRect();
  rect.width *= 1 - value;
  rect.y -= rect.height;
  rect.height *= 3;
  renderer->SetClipRect(rect, engine::ClipSpace::Local);
}

void HealthBar::UpdateFill(float value) {
  _fillValue = std::clamp(value, 0.0f, 1.0f);
  ApplyClip(fillRenderer.Get(), _fillValue);
}

void HealthBar::UpdateFillTransition(float value) {
  _fillTransitionValue = std::clamp(value, 0.0f, 1.0f);
  ApplyClip(fillTransitionRenderer.Get(), _fillTransitionValue);
}

std::string HealthBar::HealthText(const BaseStat& stat) {
  if (stat.currentValue < 0) return "0";
  float shown = std::clamp(stat.currentValue, 0.0f, std::max(stat.initValue, 0.0f));
  return engine::NumberFormat::Format(shown, "F0");
}

void HealthBar::WriteText(const BaseStat& stat) {
  if (engine::WorldText* text = txtCurrentHealth.Get()) text->SetValue(HealthText(stat));
}

void HealthBar::Init(const BaseStat& stat, bool isAutoActive) {
  // A pooled unit comes back with a full bar: the trail of its last life must not run on.
  _fillTransitionTween.Kill();
  if (isShowText) WriteText(stat);
  UpdateFill(0);
  UpdateFillTransition(0);
  Owner().SetActive(isAutoActive);
}

void HealthBar::UpdateHealthBar(const BaseStat& stat) {
  float from = _fillValue;
  UpdateFillTransition(from);
  float to = stat.initValue > 0 ? std::clamp(1 - stat.currentValue / stat.initValue, 0.0f, 1.0f) : 1.0f;
  UpdateFill(to);
  _fillTransitionTween.Kill();
  engine::Ref<HealthBar> self(this);
  // The bar of a unit reads the unit's health when the trail ends (a death sets it to 0 after the last hit),
  // and hides once the unit is gone; a bar of anything else keeps the value it was shown.
  BaseCharacter* holder = Owner().GetInParent<BaseCharacter>();
  UnitRef unit(holder);
  bool ofUnit = holder != nullptr;
  float shown = stat.currentValue;
  _fillTransitionTween = engine::Tweens::Float(from, to, TransitionDuration,
                                               [self](float value) {
                                                 if (self) self->UpdateFillTransition(value);
                                               })
                             .SetEase(engine::Ease::InQuad)
                             .SetLink(*this)
                             .OnComplete([self, unit, ofUnit, shown] {
                               if (!self) return;
                               BaseCharacter* owner = unit.Get();
                               if (ofUnit && !owner) {
                                 self->Owner().SetActive(false);
                                 return;
                               }
                               float present =
                                   owner ? owner->Stats().GetStatValue(CharacterStatType::Hp) : shown;
                               if (Korvex::Core::GameUtils::Approximately(present, 0))
                                 self->Owner().SetActive(false);
                             });
  if (isShowText) WriteText(stat);
  Owner().SetActive(true);
}

void HealthBar::HideHealBar() { Owner().SetActive(false); }

}  // namespace Games
