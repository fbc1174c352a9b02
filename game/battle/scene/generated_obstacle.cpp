/*
 * Puts one sprite on all renderers of the layout, skipping references that no longer resolve.
 */
#include "game/battle/scene/generated_obstacle.h"

namespace Games {

void GeneratedObstacle::Init(const engine::render::Sprite* view) {
  for (const engine::Ref<engine::SpriteRenderer>& renderer : ObstacleViews)
    if (engine::SpriteRenderer* r = renderer.Get()) r->SetSprite(view);
}

}  // namespace Games
