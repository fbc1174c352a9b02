/*
 * Answers how much a stat grows per level from a list of rows, through a map built on the first
 * lookup. The map is kept until assignment or OnValidate drops it, so code that edits statGrowths
 * directly must call OnValidate afterwards.
 */
#include "game/data/equipment/so_config_level_equip_data.h"

namespace Games {

SOConfigLevelEquipData& SOConfigLevelEquipData::operator=(const SOConfigLevelEquipData& other) {
  statGrowths = other.statGrowths;
  // The old map describes the replaced rows; keeping it would answer with their values.
  _growthByStat.reset();
  return *this;
}

float SOConfigLevelEquipData::GetGrowthPerLevel(CharacterStatType statType) const {
  if (!_growthByStat) {
    _growthByStat.emplace();
    for (const EquipStatGrowthData& row : statGrowths) (*_growthByStat)[row.StatType] = row.GrowthPerLevel;
  }
  // Searching with find leaves the map unchanged for a stat without a row.
  const auto found = _growthByStat->find(statType);
  return found == _growthByStat->end() ? 0.f : found->second;
}

std::vector<EquipStatGrowthData> SOConfigLevelEquipData::DefaultGrowths() {
  return {{CharacterStatType::DamageMultiplier, 0.01f},
          {CharacterStatType::CritChance, 0.01f},
          {CharacterStatType::CritDamage, 0.01f},
          {CharacterStatType::HealthMultiplier, 0.02f},
          {CharacterStatType::HealthRegen, 0.02f},
          {CharacterStatType::BlockChance, 0.02f},
          {CharacterStatType::AttackSpeed, 0.01f},
          {CharacterStatType::Atk, 0.05f},
          {CharacterStatType::Hp, 1.f}};
}

}  // namespace Games
