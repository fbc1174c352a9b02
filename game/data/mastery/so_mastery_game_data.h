// The mastery table: each mastery's levels, upgrade prices and effect per level, in unlock order, and the
// gem price of unlocking the next one.
#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/scriptable_object_singleton.h"
#include "game/data/mastery/mastery_currency_type.h"
#include "game/data/mastery/mastery_type.h"
#include "platform/base/numbers.h"

namespace Games {

struct SOMasteryEntry {
  MasteryType Type = MasteryType::AutoLootSpeed;
  std::string DisplayName;
  // The analytics parameter "item".
  std::string eventName;
  std::string Description;
  std::string Icon;
  int MaxLevel = 50;
  MasteryCurrencyType CurrencyType = MasteryCurrencyType::Bone;
  int BaseUpgradeCost = 100;
  int UpgradeCostPerLevel = 50;
  int BasePerLevel = 1;
  float EffectPerLevel = 2;
  // Index = level; levels beyond the list fall back to the formula.
  std::vector<float> EffectValuesPerLevel;

  int GetUpgradeCost(int currentLevel) const {
    return engine::SaturatingAdd(BaseUpgradeCost, engine::SaturatingMul(currentLevel, UpgradeCostPerLevel));
  }
  float GetEffectValueAtLevel(int level) const;
  std::string FormatEffectValue(float value) const;
};
BOOST_DESCRIBE_STRUCT(SOMasteryEntry, (),
                      (Type, DisplayName, eventName, Description, Icon, MaxLevel, CurrencyType,
                       BaseUpgradeCost, UpgradeCostPerLevel, BasePerLevel, EffectPerLevel,
                       EffectValuesPerLevel))

struct SOMasteryGameData : Korvex::Core::ScriptableObjectSingleton<SOMasteryGameData> {
  int BaseUnlockGemCost = 30;
  int UnlockGemCostIncrement = 30;
  std::vector<SOMasteryEntry> Entries;

  int GetUnlockCost(int unlockedCount) const {
    return BaseUnlockGemCost + unlockedCount * UnlockGemCostIncrement;
  }
  const SOMasteryEntry* GetEntry(MasteryType type) const;
  std::vector<MasteryType> GetAllTypes() const;
};
BOOST_DESCRIBE_STRUCT(SOMasteryGameData, (), (BaseUnlockGemCost, UnlockGemCostIncrement, Entries))

}  // namespace Games
