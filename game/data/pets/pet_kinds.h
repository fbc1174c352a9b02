// The eleven pet kinds. Each is one skill: its numbers by level and its description; the battle performs it.
// Rows of the pet catalogue name their kind by class name.
#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "game/data/pets/so_base_pet_data.h"

namespace Games {

// Heals the player by a fraction of the player's maximum health every cooldown.
class SOBloodBuffPetData : public SOBasePetData {
 public:
  PetLevelStatFormula healPercentFormula{0.15f, 0, 1};

  float GetHealAtLevel(int level) const override { return healPercentFormula.Evaluate(level); }
  std::string GetSkillDescriptionText(int level) const override;
  using SOBasePetData::GetSkillDescriptionText;

  BOOST_DESCRIBE_CLASS(SOBloodBuffPetData, (SOBasePetData), (healPercentFormula), (), ())
};

// A flame projectile at the nearest enemy in range.
class SOEmberFistPetData : public SOBasePetData {
 public:
  PetLevelStatFormula damageFormula{238, 0, 1};
  std::string ProjectilePrefab;

  float GetDamageAtLevel(int level) const override { return damageFormula.Evaluate(level); }
  std::string GetSkillDescriptionText(int level) const override;
  using SOBasePetData::GetSkillDescriptionText;

  BOOST_DESCRIBE_CLASS(SOEmberFistPetData, (SOBasePetData), (damageFormula, ProjectilePrefab), (), ())
};

// One orb at each of the nearest enemies.
class SOFireOrbPetData : public SOBasePetData {
 public:
  PetLevelStatFormula damageFormula{150, 15, 1};
  int TargetCount = 3;
  std::string ProjectilePrefab;

  float GetDamageAtLevel(int level) const override { return damageFormula.Evaluate(level); }
  std::string GetSkillDescriptionText(int level) const override;
  using SOBasePetData::GetSkillDescriptionText;

  BOOST_DESCRIBE_CLASS(SOFireOrbPetData, (SOBasePetData), (damageFormula, TargetCount, ProjectilePrefab), (),
                       ())
};

// A projectile that explodes over a radius at the nearest enemy in range.
class SOFlameWingPetData : public SOBasePetData {
 public:
  PetLevelStatFormula aoeDamageFormula{388, 0, 1};
  float ExplosionRadius = 2.5f;
  std::string ProjectilePrefab;

  float GetDamageAtLevel(int level) const override { return aoeDamageFormula.Evaluate(level); }
  std::string GetSkillDescriptionText(int level) const override;
  using SOBasePetData::GetSkillDescriptionText;

  BOOST_DESCRIBE_CLASS(SOFlameWingPetData, (SOBasePetData),
                       (aoeDamageFormula, ExplosionRadius, ProjectilePrefab), (), ())
};

// One ice orb at each of the nearest enemies.
class SOIceOrbPetData : public SOBasePetData {
 public:
  PetLevelStatFormula damageFormula{80, 8, 1};
  int TargetCount = 2;
  std::string ProjectilePrefab;

  float GetDamageAtLevel(int level) const override { return damageFormula.Evaluate(level); }
  std::string GetSkillDescriptionText(int level) const override;
  using SOBasePetData::GetSkillDescriptionText;

  BOOST_DESCRIBE_CLASS(SOIceOrbPetData, (SOBasePetData), (damageFormula, TargetCount, ProjectilePrefab), (),
                       ())
};

// A healing beam on the player, one heal per tick.
class SOLifeHornPetData : public SOBasePetData {
 public:
  PetLevelStatFormula healPerSecondFormula{1590, 0, 1};
  float BeamDuration = 2.5f;
  float TickInterval = 0.5f;
  std::string SkillVfxPrefab;

  float GetHealAtLevel(int level) const override { return healPerSecondFormula.Evaluate(level); }
  float GetHealPerTickAtLevel(int level) const override {
    return healPerSecondFormula.Evaluate(level) * TickInterval;
  }
  float GetHealPerSecondAtLevel(int level) const { return healPerSecondFormula.Evaluate(level); }
  std::string GetSkillDescriptionText(int level) const override;
  using SOBasePetData::GetSkillDescriptionText;

  BOOST_DESCRIBE_CLASS(SOLifeHornPetData, (SOBasePetData),
                       (healPerSecondFormula, BeamDuration, TickInterval, SkillVfxPrefab), (), ())
};

// A healing projectile to the player.
class SOMagicWoolPetData : public SOBasePetData {
 public:
  PetLevelStatFormula healFormula{150, 0, 1};
  std::string ProjectilePrefab;

  float GetHealAtLevel(int level) const override { return healFormula.Evaluate(level); }
  std::string GetSkillDescriptionText(int level) const override;
  using SOBasePetData::GetSkillDescriptionText;

  BOOST_DESCRIBE_CLASS(SOMagicWoolPetData, (SOBasePetData), (healFormula, ProjectilePrefab), (), ())
};

// One shot at one enemy.
class SONormalShotPetData : public SOBasePetData {
 public:
  PetLevelStatFormula damageFormula{100, 10, 1};
  std::string ProjectilePrefab;

  float GetDamageAtLevel(int level) const override { return damageFormula.Evaluate(level); }
  std::string GetSkillDescriptionText(int level) const override;
  using SOBasePetData::GetSkillDescriptionText;

  BOOST_DESCRIBE_CLASS(SONormalShotPetData, (SOBasePetData), (damageFormula, ProjectilePrefab), (), ())
};

// Hits the nearest enemies and poisons them, one tick per interval.
class SOPoisonPetData : public SOBasePetData {
 public:
  PetLevelStatFormula damageFormula{120, 12, 1};
  PetLevelStatFormula poisonTickFormula{20, 2, 1};
  float PoisonDuration = 5;
  float PoisonTickInterval = 1;
  int TargetCount = 3;
  std::string ProjectilePrefab;

  float GetDamageAtLevel(int level) const override { return damageFormula.Evaluate(level); }
  float GetDamagePerTickAtLevel(int level) const override { return poisonTickFormula.Evaluate(level); }
  std::string GetSkillDescriptionText(int level) const override;
  using SOBasePetData::GetSkillDescriptionText;

  BOOST_DESCRIBE_CLASS(SOPoisonPetData, (SOBasePetData),
                       (damageFormula, poisonTickFormula, PoisonDuration, PoisonTickInterval, TargetCount,
                        ProjectilePrefab),
                       (), ())
};

// An ice ball that damages and slows its target.
class SOSnowFangPetData : public SOBasePetData {
 public:
  PetLevelStatFormula damageFormula{1520, 0, 1};
  float SlowPercentage = 0.5f;
  float SlowDuration = 2;
  std::string ProjectilePrefab;

  float GetDamageAtLevel(int level) const override { return damageFormula.Evaluate(level); }
  std::string GetSkillDescriptionText(int level) const override;
  using SOBasePetData::GetSkillDescriptionText;

  BOOST_DESCRIBE_CLASS(SOSnowFangPetData, (SOBasePetData),
                       (damageFormula, SlowPercentage, SlowDuration, ProjectilePrefab), (), ())
};

// A lightning beam on the nearest enemy in range, one hit per tick.
class SOSparkMousePetData : public SOBasePetData {
 public:
  PetLevelStatFormula damagePerSecondFormula{163, 0, 1};
  float BeamDuration = 2.5f;
  float TickInterval = 1;
  std::string SkillVfxPrefab;

  float GetDamageAtLevel(int level) const override { return damagePerSecondFormula.Evaluate(level); }
  float GetDamagePerTickAtLevel(int level) const override {
    return damagePerSecondFormula.Evaluate(level) * TickInterval;
  }
  float GetDamagePerSecondAtLevel(int level) const { return damagePerSecondFormula.Evaluate(level); }
  std::string GetSkillDescriptionText(int level) const override;
  using SOBasePetData::GetSkillDescriptionText;

  BOOST_DESCRIBE_CLASS(SOSparkMousePetData, (SOBasePetData),
                       (damagePerSecondFormula, BeamDuration, TickInterval, SkillVfxPrefab), (), ())
};

// Teaches the table reader the eleven kind names; the pet catalogue calls it before its first load.
void RegisterPetKinds();

}  // namespace Games
