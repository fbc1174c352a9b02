// One pet kind: its id, look, rarity, skill timing and health by level. Each kind adds its own skill
// numbers and description (pet_kinds.h); the battle casts the skill with them.
#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "game/data/pets/pet_level_stat_formula.h"
#include "game/data/pets/pet_rarity_type.h"

namespace Games {

class SOBasePetData {
 public:
  int Id = 0;
  std::string Name;
  // Icon identifier of the art set.
  std::string IconUI;
  PetRarityType RarityType = PetRarityType::Common;
  // Identifier of the battle companion template spawned for the pet.
  std::string PetCompanionPrefab;
  float Cooldown = 2;
  float CastRange = 10;
  float CastDelay = 0;
  float SkillIdleGap = 0.5f;
  PetLevelStatFormula healthFormula{10, 0, 1};
  bool UnlockByDefault = false;

  SOBasePetData() = default;
  SOBasePetData(const SOBasePetData&) = delete;
  SOBasePetData& operator=(const SOBasePetData&) = delete;
  virtual ~SOBasePetData() = default;

  // Levels start at 1.
  virtual float GetHealthAtLevel(int level) const { return healthFormula.Evaluate(level); }
  virtual float GetDamageAtLevel(int level) const;
  virtual float GetHealAtLevel(int level) const;
  virtual float GetDamagePerTickAtLevel(int level) const { return GetDamageAtLevel(level); }
  virtual float GetHealPerTickAtLevel(int level) const { return GetHealAtLevel(level); }
  virtual std::string GetSkillDescriptionText(int level) const = 0;

  std::string GetSkillDescriptionText() const { return GetSkillDescriptionText(1); }

  BOOST_DESCRIBE_CLASS(SOBasePetData, (),
                       (Id, Name, IconUI, RarityType, PetCompanionPrefab, Cooldown, CastRange, CastDelay,
                        SkillIdleGap, healthFormula, UnlockByDefault),
                       (), ())
};

}  // namespace Games
