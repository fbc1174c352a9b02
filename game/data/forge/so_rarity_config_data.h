// The forge levels: one row per level with its loot experience and rarity weights, and the player's record
// of where they stand. Also reads the authoring sheet the rows are filled from.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/scriptable_object_singleton.h"
#include "game/data/forge/experience_level_rarity_data_save.h"
#include "game/data/forge/forge_equip_rarity_weight.h"

namespace Games {

class SORarityConfigData : public Korvex::Core::ScriptableObjectSingleton<SORarityConfigData> {
 public:
  // Defined beside the class's registration, so that every user links it in.
  static SORarityConfigData* Instance();

  // Row 0 for level 0.
  std::vector<ForgeEquipRarityWeight> forgeEquipRarityWeight;
  // The authoring sheet the rows were read from, as a content id; the game does not read it.
  std::string forgeLevelUpRarityText;

  Games::ExperienceLevelRarityDataSave& ExperienceLevelRarityDataSave();
  int CurrentLevelRarity();
  // The player's forge level; the first without the forge table.
  static int CurrentForgeLevel();
  // Rows minus 1; 0 without rows.
  int MaxLevelRarityIndex() const;
  // The row at the level clamped into the table; null without rows.
  const ForgeEquipRarityWeight* GetForgeEquipRarityWeight(int lvRarity) const;
  std::vector<RarityWeight> GetCurrentLvRarity(int lvRarity = 0) const;
  int64_t GetCurrentLootExpLevelUp(int lvRarity) const;
  // Below the last row, with a positive requirement that LootExp has reached.
  bool CanLevelRarityUp();
  // Adds loot experience through the exp multiplier (when a boost controller exists), saves, dispatches
  // OnUpdateLootExp with the amount handed to the record and refreshes the red dots.
  void AddLootExp(int exp);

  // Reads the tab-separated authoring sheet; on failure `error` holds the reason and `rows` what was read.
  static bool TryParseForgeLevelUpRarityText(std::string_view text, std::vector<ForgeEquipRarityWeight>& rows,
                                             std::string& error);

 private:
  std::optional<Games::ExperienceLevelRarityDataSave> _experienceLevelRarityDataSave;

  BOOST_DESCRIBE_CLASS(SORarityConfigData, (), (forgeEquipRarityWeight, forgeLevelUpRarityText), (), ())
};

}  // namespace Games
