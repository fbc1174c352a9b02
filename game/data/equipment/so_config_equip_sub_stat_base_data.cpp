/*
 * Holds a small table of sub-stat base values and answers lookups by stat and rarity. Both public
 * lookups go through the same first-match search, so a value and a display name for one stat come
 * from the same row.
 */
#include "game/data/equipment/so_config_equip_sub_stat_base_data.h"

namespace Games {

float EquipSubStatBaseRow::GetValue(EquipRarityType rarity) const {
  switch (rarity) {
    case EquipRarityType::Uncommon: return Uncommon;
    case EquipRarityType::Rare: return Rare;
    case EquipRarityType::Epic: return Epic;
    case EquipRarityType::Legendary: return Legendary;
    // Common has no column, so it lands here.
    default: return 0;
  }
}

void SOConfigEquipSubStatBaseData::EnsureSheetDefaults() {
  // Rows already present are kept whole, even when they cover fewer stats than the defaults.
  if (rows.empty()) rows = SheetDefaults();
}

void SOConfigEquipSubStatBaseData::ResetToSheetDefaults() { rows = SheetDefaults(); }

float SOConfigEquipSubStatBaseData::GetBaseValue(CharacterStatType statType, EquipRarityType rarity) const {
  // With the default rows, CritChance at Epic finds the row 5, 5, 8, 10 and gives 8.
  const EquipSubStatBaseRow* row = FirstRow(statType);
  return row ? row->GetValue(rarity) : 0.f;
}

std::string SOConfigEquipSubStatBaseData::GetDisplayName(CharacterStatType statType) const {
  const EquipSubStatBaseRow* row = FirstRow(statType);
  return row ? row->Name : std::string();
}

const EquipSubStatBaseRow* SOConfigEquipSubStatBaseData::FirstRow(CharacterStatType statType) const {
  // The returned pointer refers into rows and is valid only until that list changes.
  for (const EquipSubStatBaseRow& row : rows)
    if (row.StatType == statType) return &row;
  return nullptr;
}

std::vector<EquipSubStatBaseRow> SOConfigEquipSubStatBaseData::SheetDefaults() {
  return {{"tăng % dmg", CharacterStatType::DamageMultiplier, 5, 7, 10, 15},
          {"Crit chance", CharacterStatType::CritChance, 5, 5, 8, 10},
          {"Crit dmg", CharacterStatType::CritDamage, 5, 5, 8, 10},
          {"Atk speed", CharacterStatType::AttackSpeedReduction, 5, 5, 6, 12}};
}

}  // namespace Games
