// Places a random obstacle layout on the campaign battlefield: once when the campaign starts and anew,
// in the map's obstacle sprite, at every fight.
#pragma once

#include <vector>

#include "game/battle/scene/generated_obstacle.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/template.h"

namespace Games {

class LevelGenerator : public engine::Component {
 public:
  // Layout templates, each carrying a GeneratedObstacle.
  std::vector<const engine::Template*> lstGeneratedObstacles;

  void Initialize();
  void OnStartFight(const engine::render::Sprite* obstacleSprite);
  GeneratedObstacle* CurrentObstacle() const { return _currentObstacle.Get(); }

 private:
  // Returns the layout on the field to its pool and spawns a random one under the generator.
  void ReplaceObstacle();

  engine::Ref<GeneratedObstacle> _currentObstacle;
};

}  // namespace Games
