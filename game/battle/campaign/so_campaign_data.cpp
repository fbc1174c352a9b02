/*
 * Answers questions about a campaign stage from authored lists and two tab-separated sheets.
 * Callers pass 0-based levels and waves; the FromTextTest methods add one to each and hand them to
 * the Resolve methods, which read the sheets on first use and look for a row. Both sheets go
 * through ParseSheet, which checks the shared columns and leaves the rest to a small reader for
 * each sheet. A stage without a usable row falls back to the default constants, so a query still
 * gets an answer when a sheet is broken.
 */
#include "game/battle/campaign/so_campaign_data.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <span>

#include <fmt/format.h>

#include "core/config_assets.h"
#include "game/data/equipment/so_equiment_game_data.h"
#include "game/data/utils/sheet_text.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/base/random.h"

namespace Games {

KX_CONFIG_ASSET(SOCampaignData);

SOCampaignData* SOCampaignData::Instance() { return ScriptableObjectSingleton::Instance(); }

namespace {

using SheetText::Split;
using SheetText::Trim;

bool ParseWhole(std::string_view text, int& value) {
  // std::from_chars does not accept a leading plus sign, so it is taken off first. The whole text
  // must be used up: "+5" gives 5, while "5x" and a lone "+" fail.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// A decimal number with "." as the decimal point, whatever the device's locale.
bool ParseDecimal(std::string_view text, float& value) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // std::from_chars also reads "inf" and "nan", which would pass as health or damage without the
  // finite check.
  return error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

bool Approximately(float a, float b) {
  // The tolerance grows with the larger value, and the tiny floor keeps it above zero. Without the
  // floor, comparing 0 with 0 would ask whether 0 is less than 0 and answer no.
  const float tolerance =
      std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::min() * 8);
  return std::fabs(b - a) < tolerance;
}

// The level and wave columns shared by both sheets. `level` carries the level of the previous line.
bool ParseStage(std::span<const std::string_view> cells, size_t line, int& level, int& wave,
                std::string& error) {
  const std::string_view levelCell = Trim(cells[1]);
  // A blank cell keeps the level of the line above, so a level need be written just on its first
  // wave's line.
  if (!levelCell.empty()) {
    if (!ParseWhole(levelCell, level)) {
      error = fmt::format("Invalid Level at line {0}: '{1}'", line, levelCell);
      return false;
    }
  }
  // Catches a blank cell before the first level as well as a written level of zero or less.
  if (level <= 0) {
    error = fmt::format("Missing Level before line {0}.", line);
    return false;
  }
  const std::string_view waveCell = Trim(cells[2]);
  // The wave is the number after the last dash: "2-3" gives wave 3, while "3" and "2-" are
  // refused. The part before the dash is not compared with the Level column.
  const size_t dash = waveCell.rfind('-');
  if (dash == std::string_view::npos || dash + 1 >= waveCell.size()) {
    error = fmt::format("Invalid Wave token at line {0}: '{1}'", line, waveCell);
    return false;
  }
  if (!ParseWhole(waveCell.substr(dash + 1), wave) || wave <= 0) {
    error = fmt::format("Invalid Wave number at line {0}: '{1}'", line, waveCell);
    return false;
  }
  return true;
}

// Splits the sheet into data lines, or reports why it has none. Line numbers count non-empty lines from 1.
bool DataLines(std::string_view text, std::vector<std::string_view>& lines, std::string& error) {
  if (Trim(text).empty()) {
    error = "Text is empty.";
    return false;
  }
  lines = SheetText::Lines(text);
  // Two header lines and one data line are the least a sheet can have; ParseSheet counts on this
  // when it starts at index 2.
  if (lines.size() < 3) {
    error = "Expected 2 header rows + at least 1 data row.";
    return false;
  }
  return true;
}

// Both sheets: two header lines, then one entry a line with the level, the wave and the sheet's own
// values from cell 3 on. The first bad line ends the parse, keeping the entries read before it.
template <typename Entry, typename ReadValues>
bool ParseSheet(std::string_view text, std::vector<Entry>& entries, std::string& error,
                std::string_view valuesError, ReadValues readValues) {
  entries.clear();
  error.clear();
  std::vector<std::string_view> lines;
  if (!DataLines(text, lines, error)) return false;
  int level = 0;
  for (size_t i = 2; i < lines.size(); ++i) {
    const size_t line = i + 1;
    const std::vector<std::string_view> cells = Split(lines[i], '\t');
    // The readers go up to cell 6, so this check is what keeps their indexing in range. Cells past
    // the seventh are ignored.
    if (cells.size() < 7) {
      error = fmt::format("Invalid column count at line {0}.", line);
      return false;
    }
    Entry entry;
    // `level` is declared outside the loop so that it carries over from line to line, while the
    // wave is read afresh into the new entry.
    if (!ParseStage(cells, line, level, entry.Wave, error)) return false;
    entry.Level = level;
    if (!readValues(std::span<const std::string_view>(cells), entry)) {
      error = fmt::format("{0} at line {1}.", valuesError, line);
      return false;
    }
    entries.push_back(entry);
  }
  if (entries.empty()) {
    error = "No data rows parsed.";
    return false;
  }
  return true;
}

// The row for a display stage: an exact match, else the last row when the stage lies past it.
template <typename Entry>
const Entry* FindRow(const std::vector<Entry>& rows, int displayLevel, int displayWave) {
  // With duplicate rows the first one wins. The result points into the list and holds until the
  // list changes.
  for (const Entry& row : rows)
    if (row.Level == displayLevel && row.Wave == displayWave) return &row;
  if (rows.empty()) return nullptr;
  // The last row is the last in list order, so sheets should be sorted by stage. With rows 1-1,
  // 1-2 and 2-1, stage 2-5 gets row 2-1, but stage 1-3 is a gap before the end and gets null,
  // which callers turn into defaults.
  const Entry& last = rows.back();
  if (last.Level < displayLevel || (last.Level == displayLevel && last.Wave < displayWave)) return &last;
  return nullptr;
}

}  // namespace

// The multiplier works on the base value first and the additions come after it, unscaled. Base 100
// at level 2 and wave 3, with a multiplier of 1.1, 5 per level and 1 per wave, gives 121 + 10 + 3
// = 134. Negative levels and waves count as 0.
float CampaignStatProgression::Apply(float baseValue, int level, int wave) const {
  const int l = std::max(level, 0);
  if (multiplierPerLevel > 0 && !Approximately(1, multiplierPerLevel))
    baseValue *= std::pow(multiplierPerLevel, static_cast<float>(l));
  return baseValue + addPerLevel * static_cast<float>(l) + addPerWave * static_cast<float>(std::max(wave, 0));
}

int SOCampaignData::GetTotalWave(int level) const {
  if (waveByLevelInfos.empty()) return 0;
  // Rows are found by their position in the list, not by their `level` field, so the list has to
  // be in level order. A row with 5 waves gives 4, its last 0-based index.
  const int row = std::clamp(level, 0, static_cast<int>(waveByLevelInfos.size()) - 1);
  return waveByLevelInfos[row].amountWave - 1;
}

const MapCampaignVisualConfig* SOCampaignData::GetMapCampaignVisualConfig(int currentLevel) const {
  if (mapCampaignVisualConfigs.empty()) return nullptr;
  const int count = static_cast<int>(mapCampaignVisualConfigs.size());
  // Levels 0 to 4 are band 0 and 5 to 9 band 1. With three maps, level 15 is band 3 and starts
  // again at the first map. A negative level counts as 0.
  const int band = std::max(currentLevel, 0) / 5;
  return &mapCampaignVisualConfigs[band % count];
}

const std::map<WaveData::EnemyNameType, std::vector<const EnemyCampaignVisualConfig*>>&
SOCampaignData::_dicEnemyVisualConfigs() {
  // Built once, on the first request. It holds pointers into enemyVisualConfigs, so that list must
  // not be changed afterwards, or the pointers may dangle.
  if (!_cacheDicEnemyVisualConfigs) {
    _cacheDicEnemyVisualConfigs.emplace();
    for (const EnemyCampaignVisualConfig& config : enemyVisualConfigs)
      (*_cacheDicEnemyVisualConfigs)[config.enemyNameType].push_back(&config);
  }
  return *_cacheDicEnemyVisualConfigs;
}

std::vector<const SOBaseEquipData*> SOCampaignData::ResolveItems(
    const EnemyCampaignVisualConfig& config) const {
  std::vector<const SOBaseEquipData*> items;
  SOEquimentGameData* catalogue = SOEquimentGameData::Instance();
  if (!catalogue) return items;
  // Searches the slots in order and takes the first item with the id, passing over empty slots and
  // entries. The pointer returned stays owned by the catalogue.
  const auto find = [catalogue](const std::string& id) -> const SOBaseEquipData* {
    for (const auto& slot : catalogue->LstEquipSlotTypes) {
      if (!slot || !slot->SOEquipDatas) continue;
      for (const auto& data : *slot->SOEquipDatas)
        if (data && data->Id == id) return data.get();
    }
    return nullptr;
  };
  for (const std::string& id : config.equipVisuals) {
    if (const SOBaseEquipData* item = find(id))
      items.push_back(item);
    else
      engine::Log::Warning("Campaign enemy look names an unknown item '" + id + "'");
  }
  return items;
}

std::vector<const SOBaseEquipData*> SOCampaignData::GetEnemyEquipVisuals(
    WaveData::EnemyNameType enemyNameType, int level, int wave) {
  if (level == 0 && (wave == 0 || wave == 1)) return ResolveItems(enemyDefaultVisualConfig);
  const auto& byKind = _dicEnemyVisualConfigs();
  const auto kind = byKind.find(enemyNameType);
  if (kind != byKind.end() && !kind->second.empty()) {
    // The upper bound is left out, so a kind with two looks picks index 0 or 1. The roll happens
    // on each call, which lets enemies of the same wave look different.
    const int pick = engine::Random::Range(0, static_cast<int>(kind->second.size()));
    return ResolveItems(*kind->second[pick]);
  }
  // For a kind without looks of its own; the first configured look may belong to another kind.
  if (!enemyVisualConfigs.empty()) return ResolveItems(enemyVisualConfigs.front());
  return {};
}

StatInfo SOCampaignData::CreateDefaultStatInfo() {
  StatInfo stats;
  stats.stats = {BaseStat(CharacterStatType::Hp, DefaultTestHp, DefaultTestHp),
                 BaseStat(CharacterStatType::Atk, DefaultTestAtk, DefaultTestAtk)};
  return stats;
}

std::vector<BaseStat> SOCampaignData::GetEnemyStatsFromTextTest(int level, int wave,
                                                                WaveData::EnemyNameType enemyNameType) {
  // Moves from 0-based to sheet stages: level 0, wave 2 is looked up as 1-3. The saturating add
  // keeps the largest int from overflowing.
  const auto [hp, atk] =
      ResolveTextTestHpAtk(engine::SaturatingAdd(level, 1), engine::SaturatingAdd(wave, 1), enemyNameType);
  // Works on a copy, so stats other than Hp and Atk keep the configured base values and the
  // sheet's numbers replace those two.
  StatInfo stats = BaseStatCampaignInfo ? *BaseStatCampaignInfo : CreateDefaultStatInfo();
  BaseStat& hpStat = stats[CharacterStatType::Hp];
  // Both the initial and the current value are set, so the enemy starts at full health.
  hpStat.initValue = hp;
  hpStat.currentValue = hp;
  BaseStat& atkStat = stats[CharacterStatType::Atk];
  atkStat.initValue = atk;
  atkStat.currentValue = atk;
  stats.SyncStatsListFromCache();
  return stats.CloneBaseStat();
}

CampaignEnemySpawnWaveSetupEntry SOCampaignData::GetEnemySpawnWaveSetupFromTextTest(int level, int wave) {
  return ResolveSpawnWaveSetupEntry(engine::SaturatingAdd(level, 1), engine::SaturatingAdd(wave, 1));
}

// Takes the experience from the same row as the enemy counts. A stage that falls to the defaults
// gives 0, for which CampaignLootExp pays nothing.
int SOCampaignData::GetExpCompleteWaveFromTextTest(int level, int wave) {
  return GetEnemySpawnWaveSetupFromTextTest(level, wave).ExpCompleteWave;
}

std::pair<float, float> SOCampaignData::ResolveTextTestHpAtk(int displayLevel, int displayWave,
                                                             WaveData::EnemyNameType enemyNameType) {
  ReadSheetsIfNeeded();
  const CampaignEnemyStatTextTestEntry* row = FindRow(enemyStatTextTestEntries, displayLevel, displayWave);
  if (!row) return {DefaultTestHp, DefaultTestAtk};
  // The pair is health first, then damage, the reverse of the sheet's column order. A kind other
  // than range reads the melee columns.
  if (enemyNameType == WaveData::EnemyNameType::range) return {row->RangeHp, row->RangeDmg};
  return {row->MeleeHp, row->MeleeDmg};
}

CampaignEnemySpawnWaveSetupEntry SOCampaignData::ResolveSpawnWaveSetupEntry(int displayLevel,
                                                                            int displayWave) {
  ReadSheetsIfNeeded();
  if (const CampaignEnemySpawnWaveSetupEntry* row =
          FindRow(enemySpawnWaveSetupEntries, displayLevel, displayWave))
    return *row;
  // The default entry carries the stage that was asked for, while the fallback to the last row
  // above keeps that row's own level and wave. Zero counts mean that no enemies are spawned.
  return {displayLevel, displayWave, DefaultExpCompleteWave, DefaultMeleeCount, DefaultRangeCount};
}

void SOCampaignData::ReadSheetsIfNeeded() {
  if (_sheetsRead) return;
  // Set before the parsing, so a broken sheet is logged once and not again with each enemy
  // spawned.
  _sheetsRead = true;
  std::string error;
  // Entries already filled in take the place of the text. When the text fails midway, the rows
  // read before the bad line stay in use, and later stages then fall back to the last of them.
  if (enemyStatTextTestEntries.empty() && !Trim(campaignEnemyStatText).empty() &&
      !TryParseCampaignEnemyStatText(campaignEnemyStatText, enemyStatTextTestEntries, error))
    engine::Log::Error("Campaign enemy stat sheet: " + error);
  if (enemySpawnWaveSetupEntries.empty() && !Trim(campaignEnemySpawnWaveSetupText).empty() &&
      !TryParseCampaignEnemySpawnWaveSetupText(campaignEnemySpawnWaveSetupText, enemySpawnWaveSetupEntries,
                                               error))
    engine::Log::Error("Campaign spawn sheet: " + error);
}

bool SOCampaignData::TryParseEnemyCount(std::string_view raw, int& count) {
  const std::string_view cell = Trim(raw);
  // Set before the early return, so a blank cell or a lone dash means no enemies of that kind.
  // "-2" is not such a dash: it parses as a negative number, which the spawn sheet's reader raises
  // to 0.
  count = 0;
  if (cell.empty() || cell == "-") return true;
  return ParseWhole(cell, count);
}

bool SOCampaignData::TryParseCampaignEnemyStatText(std::string_view text,
                                                   std::vector<CampaignEnemyStatTextTestEntry>& entries,
                                                   std::string& error) {
  return ParseSheet(text, entries, error, "Invalid Dmg/Hp values",
                    [](std::span<const std::string_view> cells, CampaignEnemyStatTextTestEntry& entry) {
                      // Columns 3 to 6 hold melee damage, melee health, ranged damage and ranged
                      // health. One unreadable cell fails the line, and the row is not added.
                      return ParseDecimal(Trim(cells[3]), entry.MeleeDmg) &&
                             ParseDecimal(Trim(cells[4]), entry.MeleeHp) &&
                             ParseDecimal(Trim(cells[5]), entry.RangeDmg) &&
                             ParseDecimal(Trim(cells[6]), entry.RangeHp);
                    });
}

bool SOCampaignData::TryParseCampaignEnemySpawnWaveSetupText(
    std::string_view text, std::vector<CampaignEnemySpawnWaveSetupEntry>& entries, std::string& error) {
  return ParseSheet(text, entries, error, "Invalid Exp/Count values",
                    [](std::span<const std::string_view> cells, CampaignEnemySpawnWaveSetupEntry& entry) {
                      // Cell 4 is not read, but it still takes up its column, so the counts sit in
                      // cells 5 and 6. The experience cell must hold a number; unlike the counts,
                      // it may not be blank.
                      if (!ParseWhole(Trim(cells[3]), entry.ExpCompleteWave) ||
                          !TryParseEnemyCount(cells[5], entry.MeleeCount) ||
                          !TryParseEnemyCount(cells[6], entry.RangeCount))
                        return false;
                      entry.MeleeCount = std::max(entry.MeleeCount, 0);
                      entry.RangeCount = std::max(entry.RangeCount, 0);
                      return true;
                    });
}

}  // namespace Games
