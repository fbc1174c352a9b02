/*
 * Works out the stat values of an item configuration at a given level and turns them into display
 * text. The stat display table decides whether a stat is main or sub and whether it reads as a
 * percentage. Most items grow by a fixed amount per level taken from the catalogue, while wings
 * compound a rate of their own.
 */
#include "game/data/equipment/so_base_equip_data.h"

#include <algorithm>
#include <cmath>

#include "game/data/display/so_enum_all_in_game_data.h"
#include "game/data/equipment/so_equiment_game_data.h"
#include "game/data/equipment/so_weapon_equip_data.h"
#include "game/data/equipment/so_wing_equip_data.h"
#include "game/data/utils/string_utils.h"
#include "platform/text/number_format.h"

namespace Games {
namespace {

const OneEnumStatData* StatRow(CharacterStatType type) {
  const SOEnumAllInGameData* tables = SOEnumAllInGameData::Instance();
  return tables ? tables->EnumStatData.Get(type) : nullptr;
}

}  // namespace

int SOBaseEquipData::ClampLogicLevel(int level) { return std::clamp(level, MinLogicLevel, MaxLogicLevel); }

int SOBaseEquipData::ToDisplayLevel(int level) { return ClampLogicLevel(level) + 1; }

float SOBaseEquipData::GetScaledStatValue(const StatData* stat, int logicLevel) const {
  if (!stat) return 0;
  const SOEquimentGameData* catalogue = SOEquimentGameData::Instance();
  // Without a catalogue the growth is 0, so the value stays at its level 0 amount.
  const float growth = catalogue ? catalogue->GetStatGrowthPerLevel(stat->StatType) : 0.f;
  return stat->Value + growth * static_cast<float>(ClampLogicLevel(logicLevel));
}

std::string SOBaseEquipData::GetNameEquipText() const { return DisplayName; }

std::string SOBaseEquipData::GetBaseStatText(int logicLevel) const { return StatLines(logicLevel, false); }

std::string SOBaseEquipData::GetSubStatText(int logicLevel) const { return StatLines(logicLevel, true); }

std::string SOBaseEquipData::GetStatPercentText(bool IsPercent, float value) const {
  if (IsPercent) return engine::NumberFormat::Format(value, "F2") + "%";
  return Scripts::Utils::Extension::StringUtils::FormatMoney(value);
}

std::string SOBaseEquipData::StatLines(int logicLevel, bool subStats) const {
  std::string text;
  for (const StatData& stat : Stats) {
    const OneEnumStatData* row = StatRow(stat.StatType);
    // A stat without a display row appears in neither the main nor the sub-stat text.
    if (!row || row->IsSub != subStats) continue;
    // GetScaledStatValue is virtual, so wings show their compounded values through this same code.
    const std::string value = GetStatPercentText(row->IsPercent, GetScaledStatValue(&stat, logicLevel));
    if (!text.empty()) text += '\n';
    text += subStats ? "+" + value + row->DisplayName : row->DisplayName + "+" + value;
  }
  return text;
}

std::string SOWeaponEquipData::GetNameEquipText() const { return DisplayName; }

std::string SOWingEquipData::GetNameEquipText() const { return DisplayName; }

// Only Hp and Atk grow, and only when the display table does not mark them as sub-stats. Growth
// compounds: a value of 100 with statPerLevel 0.1 is 100 at level 0 and about 121 at level 2.
float SOWingEquipData::GetScaledStatValue(const StatData* stat, int logicLevel) const {
  if (!stat) return 0;
  const OneEnumStatData* row = StatRow(stat->StatType);
  if (row && row->IsSub) return stat->Value;
  if (stat->StatType != CharacterStatType::Hp && stat->StatType != CharacterStatType::Atk) return stat->Value;
  return stat->Value *
         static_cast<float>(std::pow(1.0f + statPerLevel, static_cast<float>(ClampLogicLevel(logicLevel))));
}

}  // namespace Games
