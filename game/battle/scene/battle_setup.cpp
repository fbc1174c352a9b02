#include "game/battle/scene/battle_setup.h"

#include "core/kx_pool.h"

namespace Games {

void BattleSetup::CleanAllUnitHolder() {
  ClearHolder(EnemyHolder.Get());
  ClearHolder(PlayerHolder.Get());
  ClearHolder(LootExpHolder.Get());
  ClearHolder(VfxHolder.Get());
  ClearHolder(ProjectileHolder.Get());
  ClearHolder(PetHolder.Get());
}

void BattleSetup::ClearHolder(engine::Object* holder) {
  if (!holder) return;
  // A despawned clone moves back under its pool holder, so the list shrinks from its end.
  for (size_t i = holder->ChildCount(); i-- > 0;) {
    engine::Object* child = holder->Child(i);
    if (child) Korvex::Core::KXPool::DeSpawn(child);
  }
}

}  // namespace Games
