// The short fade over the battlefield at the start of every stage.
#pragma once

#include "platform/animation/tween.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Games {

class LoadingBattle : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> loadingSprite;
  float loadingDuration = 1;
  float fadeFrom = 0.8f;

  // Restarts the fade: the sprite's alpha jumps to fadeFrom (0.5 to 1) and falls linearly to 0 over
  // loadingDuration (1 to 10 s) of engine time.
  void Loading();

 private:
  engine::Tween _fade;
};

}  // namespace Games
