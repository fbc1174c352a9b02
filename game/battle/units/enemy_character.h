// An enemy. It carries at most one status effect of each type, cloned from the effect's template pool and
// parented to the enemy; a second effect of a type updates and stacks the running one. Campaign enemies are
// dressed from item configurations through their UnitEquipSetup.
#pragma once

#include <vector>

#include "game/battle/units/base_character.h"

namespace Games {

class SOBaseEquipData;
class UnitEquipSetup;

class EnemyCharacter : public BaseCharacter {
 public:
  // Hands the configurations to the unit's UnitEquipSetup when it has one.
  void ApplyCampaignEquipVisuals(const std::vector<const SOBaseEquipData*>& items);

  void AddStatusEffect(BaseCharacter* origin, BaseStatusEffect* effectTemplate) override;
  void ApplyStatusEffect(BaseCharacter* origin, BaseStatusEffect* effectTemplate, float damage,
                         float damagePercent, float duration, float tickInterval) override;
  bool HasStatusEffect(StatusEffectType type) const override;
  void RemoveAllStatusEffects() override;
  void RemoveStatusEffect(StatusEffectType type) override;
  bool CanAddStatusEffect(StatusEffectType) const override { return true; }
  // The running effect of a type, or null.
  BaseStatusEffect* StatusEffect(StatusEffectType type) const;

 private:
  UnitEquipSetup* EquipSetup();
  BaseStatusEffect* SpawnEffect(BaseCharacter* origin, BaseStatusEffect& effectTemplate);

  engine::Ref<UnitEquipSetup> _equipSetup;
};

}  // namespace Games
