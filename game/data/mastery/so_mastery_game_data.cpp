/*
 * Answers lookups in the mastery table and works out a level's effect, where a listed value takes
 * precedence over the formula.
 */
#include "game/data/mastery/so_mastery_game_data.h"

#include "core/config_assets.h"
#include "platform/text/text_format.h"

namespace Games {

KX_CONFIG_ASSET(SOMasteryGameData);

float SOMasteryEntry::GetEffectValueAtLevel(int level) const {
  const bool boost = Type == MasteryType::ExpBoostMultiplier;
  if (level < 0) return boost ? static_cast<float>(BasePerLevel) : 0;
  if (static_cast<size_t>(level) < EffectValuesPerLevel.size()) return EffectValuesPerLevel[level];
  // The two masteries use different formulas: with the defaults, level 3 gives 2 * 3 = 6 here,
  // while the boost adds its base and gives 1 + 2 * 3 = 7.
  if (!boost) return EffectPerLevel * static_cast<float>(level);
  if (level == 0) return static_cast<float>(BasePerLevel);
  return static_cast<float>(BasePerLevel) + EffectPerLevel * static_cast<float>(level);
}

std::string SOMasteryEntry::FormatEffectValue(float value) const {
  switch (Type) {
    case MasteryType::ExpBoostMultiplier: return engine::Format("x{0:0.00}", value);
    case MasteryType::AutoLootSpeed: return engine::Format("{0:0}", value);
  }
  return engine::Format("{0:0.##}", value);
}

// The first entry of a type wins over duplicates; the pointer leads into Entries, so it must not
// outlive a change of that list.
const SOMasteryEntry* SOMasteryGameData::GetEntry(MasteryType type) const {
  for (const SOMasteryEntry& entry : Entries)
    if (entry.Type == type) return &entry;
  return nullptr;
}

std::vector<MasteryType> SOMasteryGameData::GetAllTypes() const {
  std::vector<MasteryType> types;
  for (const SOMasteryEntry& entry : Entries) types.push_back(entry.Type);
  return types;
}

}  // namespace Games
