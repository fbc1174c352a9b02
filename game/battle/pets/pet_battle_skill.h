// The battle skill of one fighting pet: its cooldown is the pet kind's, its icon the pet's, and a cast hands
// over to the pet's skill behaviour. A companion that leaves the fight detaches its skill, which can then
// never cast again, even while a caller further up still holds it.
#pragma once

#include <string>

#include "game/battle/skills/battle_skill_base.h"
#include "platform/scene/ref.h"

namespace Games {

class PetBehaviour;
class PetCompanion;
class SOBasePetData;

class PetBattleSkill : public BattleSkillBase {
 public:
  PetBattleSkill(PetCompanion* companion, PetBehaviour* behaviour, const SOBasePetData* config,
                 int slotIndex);

  std::string Icon() const override;
  // The companion, its hero and its behaviour are there and the hero lives; then the behaviour decides.
  bool CanCast() override;
  void Detach();

 protected:
  void OnCast() override;

 private:
  engine::Ref<PetCompanion> _owner;
  engine::Ref<PetBehaviour> _behaviour;
  const SOBasePetData* _config;
};

}  // namespace Games
