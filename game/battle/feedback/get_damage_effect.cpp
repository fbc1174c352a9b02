/*
 * Runs two independent tween sequences, one for the overlay colour and one for the body's scale,
 * both linked to this component. Each ignores requests while it is playing. A second hit after
 * 0.22 s therefore starts a new flash, while the first shake, which lasts 0.25 s, runs on.
 */
#include "game/battle/feedback/get_damage_effect.h"

#include "platform/animation/tweens.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/object.h"

namespace Games {

// Replaces whatever colour was set before Awake.
void GetDamageEffect::Awake() { colorTine = engine::Color(1, 1, 1, 0.5f); }

void GetDamageEffect::SetListSprite(std::vector<engine::Ref<engine::SpriteRenderer>> renderers) {
  renderer = std::move(renderers);
}

void GetDamageEffect::ActiveFadeMeshEffect() {
  if (renderer.empty()) return;
  if (fadeMeshEffect.IsActive()) {
    if (fadeMeshEffect.IsPlaying()) return;
    // Active but not playing: the old sequence is dropped before its handle is overwritten.
    fadeMeshEffect.Kill();
  }
  fadeMeshEffect = engine::Tweens::NewSequence();
  bool first = true;
  for (const engine::Ref<engine::SpriteRenderer>& ref : renderer) {
    engine::SpriteRenderer* sprite = ref.Get();
    if (!sprite) break;
    // The callbacks outlive this call, so they hold a Ref and test it each time.
    engine::Ref<engine::SpriteRenderer> target(sprite);
    engine::Color to = colorTine;
    engine::Tween flash = engine::Tweens::To<engine::Color>(
                              [target] { return target ? target->FlashColor() : engine::Color::Clear(); },
                              [target](engine::Color value) {
                                if (target) target->SetFlashColor(value);
                              },
                              to, FlashDuration)
                              .OnComplete([target] {
                                if (target) target->SetFlashColor(engine::Color::Clear());
                              });
    // Join runs the later flashes beside the first: three sprites take 0.2 s together, where
    // appending each would take 0.6 s.
    if (first)
      fadeMeshEffect.Append(flash);
    else
      fadeMeshEffect.Join(flash);
    first = false;
  }
  fadeMeshEffect.SetLink(*this);
}

void GetDamageEffect::ActiveScaleEffect() {
  engine::Object* shaken = body.Get();
  if (!shaken) return;
  if (scaleEffect.IsActive()) {
    if (scaleEffect.IsPlaying()) return;
    scaleEffect.Kill();
  }
  scaleEffect = engine::Tweens::NewSequence();
  scaleEffect.Append(engine::Tweens::ShakeScale(shaken->GetTransform(), ShakeDuration,
                                                {shakeStrength, shakeStrength, 0}, 20, 90, true));
  scaleEffect.SetLink(*this);
}

void GetDamageEffect::ActiveEffect() {
  ActiveScaleEffect();
  ActiveFadeMeshEffect();
}

}  // namespace Games
