// The hit flash of a unit: its sprites take a white overlay that fades in over 0.2 s and then clears; hits
// during a flash do not restart it. Also a short scale shake of the body.
#pragma once

#include <vector>

#include "platform/animation/tween.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace engine {
class Object;
class SpriteRenderer;
}  // namespace engine

namespace Games {

class GetDamageEffect : public engine::Component {
 public:
  static constexpr float FlashDuration = 0.2f;
  static constexpr float ShakeDuration = 0.25f;

  engine::Ref<engine::Object> body;
  float shakeStrength = 0.5f;
  std::vector<engine::Ref<engine::SpriteRenderer>> renderer;
  // White at half alpha once the component starts.
  engine::Color colorTine{1, 1, 1, 0.5f};

  void ActiveFadeMeshEffect();
  void ActiveScaleEffect();
  // Shake, then flash.
  void ActiveEffect();
  void SetListSprite(std::vector<engine::Ref<engine::SpriteRenderer>> renderers);
  bool IsFlashing() const { return fadeMeshEffect.IsActive() && fadeMeshEffect.IsPlaying(); }

 protected:
  void Awake() override;

 private:
  engine::Sequence scaleEffect;
  engine::Sequence fadeMeshEffect;
};

}  // namespace Games
