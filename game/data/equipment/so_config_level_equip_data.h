// Stat growth per item level: how much one level adds to each stat.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include <boost/describe/class.hpp>

#include "game/data/equipment/character_stat_type.h"

namespace Games {

struct EquipStatGrowthData {
  CharacterStatType StatType = CharacterStatType::Hp;
  float GrowthPerLevel = 0;
};
BOOST_DESCRIBE_STRUCT(EquipStatGrowthData, (), (StatType, GrowthPerLevel))

class SOConfigLevelEquipData {
 public:
  std::vector<EquipStatGrowthData> statGrowths = DefaultGrowths();

  SOConfigLevelEquipData() = default;
  // A copy builds its own lookup.
  SOConfigLevelEquipData(const SOConfigLevelEquipData& other) : statGrowths(other.statGrowths) {}
  SOConfigLevelEquipData& operator=(const SOConfigLevelEquipData& other);

  // 0 for a stat without a row; a later row of the same stat wins.
  float GetGrowthPerLevel(CharacterStatType statType) const;
  // Drops the lookup after the rows were changed, so that the next lookup rebuilds it.
  void OnValidate() { _growthByStat.reset(); }

  static std::vector<EquipStatGrowthData> DefaultGrowths();

 private:
  mutable std::optional<std::map<CharacterStatType, float>> _growthByStat;

  BOOST_DESCRIBE_CLASS(SOConfigLevelEquipData, (), (statGrowths), (), ())
};

}  // namespace Games
