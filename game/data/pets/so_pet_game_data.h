// The pet catalogue: every pet kind and the summon settings (equip slots, shard cost, daily ad summons,
// the summon levels with their rarity weights). It holds no player state: the pet record belongs to the
// pet controller.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/scriptable_object_singleton.h"
#include "game/data/pets/pet_kinds.h"
#include "game/data/pets/pet_rarity_type.h"
#include "platform/base/numbers.h"

namespace Games {

class PetDataSave;

// One rarity's chance at a summon level, in percent times 100 (1234 is 12.34 %).
struct PetRarityWeightEntry {
  PetRarityType RarityType = PetRarityType::Common;
  int Weight = 0;

  // "12.50%" for 1250.
  std::string DisplayWeight() const;
};
BOOST_DESCRIBE_STRUCT(PetRarityWeightEntry, (), (RarityType, Weight))

// One summon level: the summon experience needed to leave it and its rarity weights.
struct PetLevelRarityConfig {
  int64_t ExpLevelUp = 100;
  std::vector<PetRarityWeightEntry> RarityWeights;
};
BOOST_DESCRIBE_STRUCT(PetLevelRarityConfig, (), (ExpLevelUp, RarityWeights))

class SOPetGameData : public Korvex::Core::ScriptableObjectSingleton<SOPetGameData> {
 public:
  // Each kind keeps its address for the life of the catalogue; results and views hold it.
  std::vector<std::unique_ptr<SOBasePetData>> SOBasePetDatas;
  float OrbitRadius = 1.5f;
  int MaxEquippedSlots = 3;
  int BaseShardRequired = 10;
  float StatGrowthPerLevel = 0.1f;
  int LevelUnlock = 0;
  int DailyAdSummonLimit = 3;
  // Index = summon level (0-based).
  std::vector<PetLevelRarityConfig> petLevelRarityConfigs;
  // Source of the summon-level import.
  std::string petLevelUpRarityText;

  int CurrentLevelPetRarity() const;
  // The pet controller's record; without a controller, the record loaded or made afresh.
  static PetDataSave& ResolvePetDataSave();
  int MaxPetRarityLevelIndex() const;
  const SOBasePetData* GetById(int id) const;
  // Saturates for a level read from a save at any value.
  int GetRequiredShard(int level) const {
    return engine::SaturatingMul(BaseShardRequired, engine::SaturatingAdd(level, 1));
  }

  static float GetDamageAtLevel(const SOBasePetData* config, int level);
  static float GetHealthAtLevel(const SOBasePetData* config, int level);
  static float GetHealAtLevel(const SOBasePetData* config, int level);
  static float GetDamagePerTickAtLevel(const SOBasePetData* config, int level);
  static float GetHealPerTickAtLevel(const SOBasePetData* config, int level);
  static std::string GetSkillDescriptionAtLevel(const SOBasePetData* config, int level);

  // Clamped to the table; null for an empty table.
  const PetLevelRarityConfig* GetPetLevelRarityConfig(int lvRarity) const;
  std::vector<PetRarityWeightEntry> GetCurrentPetLvRarity(int lvRarity) const;
  int64_t GetCurrentPetExpLevelUp(int lvRarity) const;
  void AddSummonCardExp(int cardCount) const;

  // A kind of the rolled rarity, else of the next lower rarity that has one, else of the whole catalogue;
  // null for an empty catalogue.
  const SOBasePetData* RollPet() const;
  PetRarityType RollPetRarity() const;
  const SOBasePetData* PickPetByRarityWithFallback(PetRarityType rarity) const;
  std::vector<const SOBasePetData*> GetPetsByRarity(PetRarityType rarity) const;
  // The companion template's identifier; empty for an unknown id.
  std::string PetCompanionPrefab(int id) const;

  // Reads summon levels from tab-separated text: a header line, a line of rarity names, then one line per
  // level with the level-up experience in its third column and the percent of each rarity column.
  static bool TryParsePetLevelUpRarityText(std::string_view text, std::vector<PetLevelRarityConfig>& configs,
                                           std::string& error);
  static bool TryParsePetRarityName(std::string_view name, PetRarityType& rarity);
  static int ParsePercentToWeight(std::string_view raw);

  BOOST_DESCRIBE_CLASS(SOPetGameData, (),
                       (SOBasePetDatas, OrbitRadius, MaxEquippedSlots, BaseShardRequired, StatGrowthPerLevel,
                        LevelUnlock, DailyAdSummonLimit, petLevelRarityConfigs, petLevelUpRarityText),
                       (), ())
};

}  // namespace Games
