// The player's auto-forge choices: whether it runs, how many items a batch rolls, which rarities to keep and
// which sub-stats to look for.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/base_data_save.h"
#include "game/data/equipment/character_stat_type.h"
#include "game/data/equipment/equip_rarity_type.h"

namespace Games {

struct AutoForgeRarityData {
  Games::EquipRarityType EquipRarityType = Games::EquipRarityType::Common;
  // Items of this rarity are wanted.
  bool IsAction = false;
};
BOOST_DESCRIBE_STRUCT(AutoForgeRarityData, (), (EquipRarityType, IsAction))

struct AutoForgeSubStatData {
  Games::CharacterStatType CharacterStatType = Games::CharacterStatType::Hp;
  // The sub-stat is looked for.
  bool IsAction = false;
};
BOOST_DESCRIBE_STRUCT(AutoForgeSubStatData, (), (CharacterStatType, IsAction))

class AutoForgeDataSave : public Korvex::Core::BaseDataSave<AutoForgeDataSave> {
 public:
  bool IsAutoForge = false;
  // Nothing in the game changes it.
  bool IsAutoShowPopup = true;
  bool IsFilterStat = false;
  int NumberAutoForge = 1;
  // A stored null stands for a missing list; the completions replace it.
  std::optional<std::vector<AutoForgeRarityData>> LstAutoForgeRarityData;
  std::optional<std::vector<AutoForgeSubStatData>> LstAutoForgeSubStatData;

  std::string Key() const override { return "pl_auto_forge_data"; }
  std::string TypeName() const override { return "AutoForgeDataSave"; }

  // Saves and dispatches GameSignal::Game::Forge::OnChangeAutoForge, changed or not.
  void SetIsAutoForge(bool isAutoForge);
  void SetIsFilterStat(bool isFilterStat);
  void SetNumberAutoForge(int numberAutoForge);
  bool IsRarityActive(Games::EquipRarityType rarity);
  // Saves only when the entry's state changes.
  void SetRarityActive(Games::EquipRarityType rarity, bool isActive);
  bool IsSubStatActive(Games::CharacterStatType statType);
  void SetSubStatActive(Games::CharacterStatType statType, bool isActive);
  bool HasActiveRarityFilter();
  bool HasActiveSubStatFilter();
  // Appends an active entry for every rarity without one, in enumeration order. Does not save.
  void EnsureRarityList();
  // Appends an inactive entry for every sub-stat of the stat display table without one. Does not save.
  void EnsureSubStatList();

 protected:
  void InitDefault() override;
  void InitHasKey() override;

  KX_DATA_SAVE(AutoForgeDataSave, IsAutoForge, IsAutoShowPopup, IsFilterStat, NumberAutoForge,
               LstAutoForgeRarityData, LstAutoForgeSubStatData)
};

}  // namespace Games
