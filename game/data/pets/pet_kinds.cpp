/*
 * Registers the eleven pet kinds with the JSON reader and writes the skill sentence of each. A
 * description evaluates the kind's own formulas at the given level and passes the amounts through
 * PetStatFormatUtils, so retuning a formula changes the text with it. RegisterPetKinds has to run
 * before the catalogue is read, because a row is matched to its class by the name given there.
 */
#include "game/data/pets/pet_kinds.h"

#include "game/data/pets/pet_stat_format_utils.h"
#include "platform/json/json_codec.h"
#include "platform/text/text_format.h"

namespace Games {
namespace {

using X = PetStatFormatUtils;

}  // namespace

// The strings are what catalogue rows carry, so renaming a class must leave its string as it is
// unless the rows change too.
void RegisterPetKinds() {
  using Kinds = engine::JsonKinds<SOBasePetData>;
  Kinds::Add<SOBloodBuffPetData>("SOBloodBuffPetData");
  Kinds::Add<SOEmberFistPetData>("SOEmberFistPetData");
  Kinds::Add<SOFireOrbPetData>("SOFireOrbPetData");
  Kinds::Add<SOFlameWingPetData>("SOFlameWingPetData");
  Kinds::Add<SOIceOrbPetData>("SOIceOrbPetData");
  Kinds::Add<SOLifeHornPetData>("SOLifeHornPetData");
  Kinds::Add<SOMagicWoolPetData>("SOMagicWoolPetData");
  Kinds::Add<SONormalShotPetData>("SONormalShotPetData");
  Kinds::Add<SOPoisonPetData>("SOPoisonPetData");
  Kinds::Add<SOSnowFangPetData>("SOSnowFangPetData");
  Kinds::Add<SOSparkMousePetData>("SOSparkMousePetData");
}

namespace {

// The orb kinds share their text but for the orb's name.
std::string OrbText(float cooldown, int targetCount, std::string_view orb, float damage) {
  // The orb name becomes part of the pattern before formatting, so it must not contain braces.
  return engine::Format(
      "Every {0:0.#}s, fires {1} " + std::string(orb) + " orbs at nearest enemies, each dealing {2} Damage.",
      cooldown, targetCount, X::FormatForUi(damage));
}

}  // namespace

std::string SOBloodBuffPetData::GetSkillDescriptionText(int level) const {
  // The heal is a fraction: the default 0.15 becomes "15", and the pattern adds the percent sign.
  return engine::Format("Every {0:0.#}s, heals the player for {1}% of Max HP.", Cooldown,
                        X::FormatPercent(GetHealAtLevel(level)));
}

std::string SOEmberFistPetData::GetSkillDescriptionText(int level) const {
  return "Launches flames that deal " + X::FormatForUi(GetDamageAtLevel(level)) + " Damage.";
}

std::string SOFireOrbPetData::GetSkillDescriptionText(int level) const {
  return OrbText(Cooldown, TargetCount, "fire", GetDamageAtLevel(level));
}

std::string SOFlameWingPetData::GetSkillDescriptionText(int level) const {
  return "Triggers an explosion that deals " + X::FormatForUi(GetDamageAtLevel(level)) + " Area Damage";
}

std::string SOIceOrbPetData::GetSkillDescriptionText(int level) const {
  return OrbText(Cooldown, TargetCount, "ice", GetDamageAtLevel(level));
}

// Shows the rate per second, not the heal of one tick: by default 1590, while each 0.5 s tick
// heals 795.
std::string SOLifeHornPetData::GetSkillDescriptionText(int level) const {
  return "Fires a continuous healing ray that restores " + X::FormatForUi(GetHealPerSecondAtLevel(level)) +
         " Health per second";
}

std::string SOMagicWoolPetData::GetSkillDescriptionText(int level) const {
  return "Fires a healing projectile that restores " + X::FormatForUi(GetHealAtLevel(level)) + " Health";
}

std::string SONormalShotPetData::GetSkillDescriptionText(int level) const {
  return engine::Format("Every {0:0.#}s, fires a shot dealing {1} Damage.", Cooldown,
                        X::FormatForUi(GetDamageAtLevel(level)));
}

// The hit and the poison tick grow by separate formulas: with the defaults, level 3 hits for 144
// and ticks for 24.
std::string SOPoisonPetData::GetSkillDescriptionText(int level) const {
  return engine::Format(
      "Every {0:0.#}s, hits {1} nearest enemies for {2} Damage and poisons them for {3:0.#}s ({4} Damage / "
      "{5:0.#}s).",
      Cooldown, TargetCount, X::FormatForUi(GetDamageAtLevel(level)), PoisonDuration,
      X::FormatForUi(GetDamagePerTickAtLevel(level)), PoisonTickInterval);
}

// SlowPercentage is a ratio despite its name: 0.5 reads as "50%".
std::string SOSnowFangPetData::GetSkillDescriptionText(int level) const {
  return "Fires an ice ball that deals " + X::FormatForUi(GetDamageAtLevel(level)) +
         " Damage and slows the target by " + X::FormatPercent(SlowPercentage) + "%";
}

std::string SOSparkMousePetData::GetSkillDescriptionText(int level) const {
  return "Fire a lightning arc that deals " + X::FormatForUi(GetDamagePerSecondAtLevel(level)) +
         " Damage every second";
}

}  // namespace Games
