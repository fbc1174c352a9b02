/*
 * Fades a sprite out with a float tween that writes only its alpha, leaving the colour as it is.
 */
#include "game/battle/scene/loading_battle.h"

#include <algorithm>

#include "platform/animation/tweens.h"

namespace Games {

void LoadingBattle::Loading() {
  engine::SpriteRenderer* sprite = loadingSprite.Get();
  if (!sprite) return;
  // Two fades running at once would both write the alpha.
  _fade.Kill();
  const auto setAlpha = [target = loadingSprite](float alpha) {
    if (engine::SpriteRenderer* s = target.Get()) {
      engine::Color color = s->GetColor();
      color.a = alpha;
      s->SetColor(color);
    }
  };
  // A fadeFrom of 0.3 starts at 0.5.
  const float from = std::clamp(fadeFrom, 0.5f, 1.f);
  setAlpha(from);
  _fade = engine::Tweens::Float(from, 0, std::clamp(loadingDuration, 1.f, 10.f), setAlpha)
              .SetEase(engine::Ease::Linear)
              .SetLink(*sprite);
}

}  // namespace Games
