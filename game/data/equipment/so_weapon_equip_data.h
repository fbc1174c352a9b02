// A weapon: a configuration that also tells the battle how the hero attacks with it.
#pragma once

#include <string>

#include "game/battle/units/unit_attack_type.h"
#include "game/data/equipment/so_base_equip_data.h"

namespace Games {

class SOWeaponEquipData : public SOBaseEquipData {
 public:
  Games::UnitAttackType UnitAttackType = Games::UnitAttackType::Melee;
  // Template ids: the hero's attack animations and the weapon's projectile (empty for a melee weapon).
  std::string AnimatorOverrideController;
  std::string ProjectilePrefab;

  // DisplayName, or the empty text when it is missing.
  std::string GetNameEquipText() const override;

  BOOST_DESCRIBE_CLASS(SOWeaponEquipData, (SOBaseEquipData),
                       (UnitAttackType, AnimatorOverrideController, ProjectilePrefab), (), ())
};

}  // namespace Games
