/*
 * Finds the power factor of a rarity in the configured list and falls back to a built-in table
 * when the list has no entry for it.
 */
#include "game/data/power/so_player_power_data.h"

#include "core/config_assets.h"

namespace Games {

KX_CONFIG_ASSET(SOPlayerPowerData);

namespace {

// The enum's number is the index, so both rarity enums must keep the order of this table. A number
// outside 0..4 gives 0, which makes the power calculation count the item or pet as 0.
float DefaultMultiplier(int rarity) {
  constexpr float table[] = {1.0f, 6.4f, 26.0f, 104.0f, 406.0f};
  return rarity >= 0 && rarity < 5 ? table[rarity] : 0.0f;
}

}  // namespace

float SOPlayerPowerData::GetRarityMultiplier(EquipRarityType rarity) const {
  for (const PowerRarityMultiplier& entry : rarityMultipliers)
    if (entry.RarityType == rarity) return entry.Multiplier;
  return GetDefaultRarityMultiplier(rarity);
}

float SOPlayerPowerData::GetPetRarityMultiplier(PetRarityType rarity) const {
  for (const PetPowerRarityMultiplier& entry : petRarityMultipliers)
    if (entry.RarityType == rarity) return entry.Multiplier;
  return GetDefaultPetRarityMultiplier(rarity);
}

float SOPlayerPowerData::GetDefaultRarityMultiplier(EquipRarityType rarity) {
  return DefaultMultiplier(static_cast<int>(rarity));
}

float SOPlayerPowerData::GetDefaultPetRarityMultiplier(PetRarityType rarity) {
  return DefaultMultiplier(static_cast<int>(rarity));
}

}  // namespace Games
