// The battle scene's parents of everything a fight spawns, the hero templates and the hero's base stats.
// Between stages the battle controller empties the holders, returning each child to its pool.
#pragma once

#include <vector>

#include "core/mono_singleton.h"
#include "game/battle/stats/stat_info.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/scene/template.h"

namespace Games {

class BattleSetup : public Korvex::Core::MonoSingleton<BattleSetup> {
 public:
  engine::Ref<engine::Object> EnemyHolder;
  engine::Ref<engine::Object> PlayerHolder;
  engine::Ref<engine::Object> LootExpHolder;
  // Effects of units, pets, combat texts and projectiles, and the mining world's block effects.
  engine::Ref<engine::Object> VfxHolder;
  engine::Ref<engine::Object> ProjectileHolder;
  engine::Ref<engine::Object> PetHolder;
  // Carries a LootDrop.
  const engine::Template* LootExpPrefab = nullptr;
  // The particle effect left where a unit dies.
  const engine::Template* DeadUnitPrefab = nullptr;
  // Hero templates; the first is the one spawned.
  std::vector<const engine::Template*> PlayerInfos;
  // Every hero spawn takes a copy.
  StatInfo BaseStatPlayerInfo;

  // Empties the enemy, player, loot, effect, projectile and pet holders, in that order.
  void CleanAllUnitHolder();
  // Returns every child, last to first, to its pool at once; a child that no pool made is only deactivated.
  static void ClearHolder(engine::Object* holder);
};

}  // namespace Games
