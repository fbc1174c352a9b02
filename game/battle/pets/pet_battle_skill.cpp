/*
 * Links the skill system to a pet's behaviour through two weak links, to the companion and to the
 * behaviour. CanCast follows both at each call, and Detach empties both while the skill object
 * itself lives on.
 */
#include "game/battle/pets/pet_battle_skill.h"

#include "game/battle/pets/pet_behaviour.h"
#include "game/battle/pets/pet_companion.h"
#include "game/battle/units/base_character.h"
#include "game/data/pets/so_base_pet_data.h"

namespace Games {

PetBattleSkill::PetBattleSkill(PetCompanion* companion, PetBehaviour* behaviour, const SOBasePetData* config,
                               int slotIndex)
    : BattleSkillBase(BattleSkillPriority::Pet, BattleSkillType::Pet, slotIndex,
                      config ? config->Cooldown : 2),
      _owner(companion),
      _behaviour(behaviour),
      _config(config) {}

std::string PetBattleSkill::Icon() const { return _config ? _config->IconUI : std::string(); }

bool PetBattleSkill::CanCast() {
  PetCompanion* companion = _owner.Get();
  PetBehaviour* behaviour = _behaviour.Get();
  if (!companion || !behaviour) return false;
  const BaseCharacter* hero = companion->OwnerUnit();
  if (!hero || hero->IsDie()) return false;
  return behaviour->CanCast();
}

void PetBattleSkill::Detach() {
  _owner = engine::Ref<PetCompanion>();
  _behaviour = engine::Ref<PetBehaviour>();
}

void PetBattleSkill::OnCast() {
  // Tested again because OnCast does not itself ask CanCast; on a detached skill the cast does
  // nothing.
  if (PetBehaviour* behaviour = _behaviour.Get()) behaviour->CastSkill();
}

}  // namespace Games
