/*
 * Keeps at most one obstacle layout in play: each replacement despawns the current one, then
 * spawns a random pick and parents it to the generator.
 */
#include "game/battle/scene/level_generator.h"

#include "core/kx_pool.h"
#include "platform/base/random.h"
#include "platform/scene/object.h"

namespace Games {

void LevelGenerator::Initialize() { ReplaceObstacle(); }

void LevelGenerator::OnStartFight(const engine::render::Sprite* obstacleSprite) {
  ReplaceObstacle();
  if (GeneratedObstacle* layout = _currentObstacle.Get()) layout->Init(obstacleSprite);
}

void LevelGenerator::ReplaceObstacle() {
  if (GeneratedObstacle* current = _currentObstacle.Get()) Korvex::Core::KXPool::DeSpawn(current);
  // Cleared before the early returns, so an empty list or a failed spawn leaves no reference to a
  // layout already back in its pool.
  _currentObstacle.Reset();
  if (lstGeneratedObstacles.empty()) return;
  const engine::Template* pick =
      lstGeneratedObstacles[engine::Random::Range(0, static_cast<int>(lstGeneratedObstacles.size()))];
  GeneratedObstacle* layout = Korvex::Core::KXPool::Spawn<GeneratedObstacle>(pick);
  if (!layout) return;
  layout->Owner().SetParent(&Owner(), true);
  _currentObstacle = layout;
}

}  // namespace Games
