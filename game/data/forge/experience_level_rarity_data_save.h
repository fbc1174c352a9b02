// The player's place in the forge levels: the level (0-based) and the loot experience gathered in it.
#pragma once

#include <cstdint>
#include <string>

#include "core/base_data_save.h"

namespace Games {

class ExperienceLevelRarityDataSave : public Korvex::Core::BaseDataSave<ExperienceLevelRarityDataSave> {
 public:
  int LevelRarity = 0;
  int64_t LootExp = 0;

  std::string Key() const override { return "pl_level_rarity_data"; }
  std::string TypeName() const override { return "ExperienceLevelRarityDataSave"; }

  // Adds the final exp multiplier times exp, floored into 64 bits and saturating, to LootExp. Does not save.
  void AddLootExp(int exp);
  // Completes the level: the excess loot experience is dropped, the level rises by one, the record is saved
  // and the rise announced.
  void LevelUp();

 protected:
  void InitDefault() override;
  // A stored level below 0 is read as 0. One past the forge table's last row is kept: a completed last
  // level goes on past the table, and every look-up of the table uses its last row there.
  void InitHasKey() override;

  KX_DATA_SAVE(ExperienceLevelRarityDataSave, LevelRarity, LootExp)
};

}  // namespace Games
