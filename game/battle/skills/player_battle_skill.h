// The hero's own battle skill: on every cooldown it hits the nearest enemy for the hero's present attack
// times the configured multiplier, through a projectile when one is configured or the hero wields a ranged
// weapon, else at once.
#pragma once

#include "game/battle/skills/battle_skill_base.h"
#include "game/battle/units/unit_ref.h"

namespace engine {
struct Template;
}

namespace Games {

class BaseCharacter;
struct SOPlayerSkillData;

class PlayerBattleSkill : public BattleSkillBase {
 public:
  PlayerBattleSkill(BaseCharacter* owner, const SOPlayerSkillData* config, BattleSkillType skillType,
                    BattleSkillPriority priority, int slotIndex);

  std::string Icon() const override;
  // The hero lives and enemies are on the field.
  bool CanCast() override;
  // The configured projectile, else the ranged weapon's, else none.
  const engine::Template* ResolveProjectilePrefab() const;

 protected:
  void OnCast() override;

 private:
  UnitRef _owner;
  const SOPlayerSkillData* _config;
};

}  // namespace Games
