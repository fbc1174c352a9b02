// The weights of player power: a base every hero has, power per point of health and attack, and a factor per
// item and pet rarity.
#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "core/scriptable_object_singleton.h"
#include "game/data/equipment/equip_rarity_type.h"
#include "game/data/pets/pet_rarity_type.h"

namespace Games {

struct PowerRarityMultiplier {
  EquipRarityType RarityType = EquipRarityType::Common;
  float Multiplier = 0;
};
BOOST_DESCRIBE_STRUCT(PowerRarityMultiplier, (), (RarityType, Multiplier))

struct PetPowerRarityMultiplier {
  PetRarityType RarityType = PetRarityType::Common;
  float Multiplier = 0;
};
BOOST_DESCRIBE_STRUCT(PetPowerRarityMultiplier, (), (RarityType, Multiplier))

struct SOPlayerPowerData : Korvex::Core::ScriptableObjectSingleton<SOPlayerPowerData> {
  static constexpr int DefaultBasePower = 500;
  static constexpr float DefaultHealthConversionRate = 3.0f;
  static constexpr float DefaultAtkConversionRate = 9.0f;
  static constexpr float BannerDisplayDuration = 1.5f;

  int basePower = DefaultBasePower;
  float healthConversionRate = DefaultHealthConversionRate;
  float atkConversionRate = DefaultAtkConversionRate;
  std::vector<PowerRarityMultiplier> rarityMultipliers;
  std::vector<PetPowerRarityMultiplier> petRarityMultipliers;

  int BasePower() const { return basePower > 0 ? basePower : DefaultBasePower; }
  float HealthConversionRate() const {
    return healthConversionRate > 0 ? healthConversionRate : DefaultHealthConversionRate;
  }
  float AtkConversionRate() const {
    return atkConversionRate > 0 ? atkConversionRate : DefaultAtkConversionRate;
  }
  // The first entry of the rarity, whatever its value; else the default table.
  float GetRarityMultiplier(EquipRarityType rarity) const;
  float GetPetRarityMultiplier(PetRarityType rarity) const;
  // Common 1, Uncommon 6.4, Rare 26, Epic 104, Legendary 406, higher rarities 0.
  static float GetDefaultRarityMultiplier(EquipRarityType rarity);
  static float GetDefaultPetRarityMultiplier(PetRarityType rarity);
};
BOOST_DESCRIBE_STRUCT(SOPlayerPowerData, (),
                      (basePower, healthConversionRate, atkConversionRate, rarityMultipliers,
                       petRarityMultipliers))

}  // namespace Games
