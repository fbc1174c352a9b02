// Sub-stat base values by rarity, as the design sheet gives them. Item stats do not come from here.
#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "game/data/equipment/character_stat_type.h"
#include "game/data/equipment/equip_rarity_type.h"

namespace Games {

struct EquipSubStatBaseRow {
  std::string Name;
  CharacterStatType StatType = CharacterStatType::Hp;
  float Uncommon = 0;
  float Rare = 0;
  float Epic = 0;
  float Legendary = 0;

  // The column of the rarity; 0 for any rarity without one.
  float GetValue(EquipRarityType rarity) const;
};
BOOST_DESCRIBE_STRUCT(EquipSubStatBaseRow, (), (Name, StatType, Uncommon, Rare, Epic, Legendary))

class SOConfigEquipSubStatBaseData {
 public:
  std::vector<EquipSubStatBaseRow> rows;

  const std::vector<EquipSubStatBaseRow>& Rows() const { return rows; }
  // Fills the sheet defaults into an empty list.
  void EnsureSheetDefaults();
  void ResetToSheetDefaults();
  // The first row of the stat decides; 0 without a row.
  float GetBaseValue(CharacterStatType statType, EquipRarityType rarity) const;
  // The first row's name; empty without a row.
  std::string GetDisplayName(CharacterStatType statType) const;

  static std::vector<EquipSubStatBaseRow> SheetDefaults();

 private:
  const EquipSubStatBaseRow* FirstRow(CharacterStatType statType) const;

  BOOST_DESCRIBE_CLASS(SOConfigEquipSubStatBaseData, (), (rows), (), ())
};

}  // namespace Games
