// The campaign's tuning table: how many waves each level has, the map of each band of five levels, the
// looks enemies wear, the enemy templates and base stats, and the two authoring sheets that give every
// wave its enemy counts, its loot experience and the enemies' health and attack. The sheets are
// tab-separated texts read with "." as the decimal point; they are read into their entry lists when the
// table is first asked for a stage.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/scriptable_object_singleton.h"
#include "game/battle/stats/base_stat.h"
#include "game/battle/stats/stat_info.h"
#include "game/battle/wave_data.h"

namespace Games {

class SOBaseEquipData;

struct WaveByLevelInfo {
  int level = 0;
  int amountWave = 0;
};
BOOST_DESCRIBE_STRUCT(WaveByLevelInfo, (), (level, amountWave))

// One look of an enemy kind: the item configurations (by id) it wears. Its weapon sets its attack type.
struct EnemyCampaignVisualConfig {
  WaveData::EnemyNameType enemyNameType = WaveData::EnemyNameType::melee;
  std::vector<std::string> equipVisuals;
};
BOOST_DESCRIBE_STRUCT(EnemyCampaignVisualConfig, (), (enemyNameType, equipVisuals))

// A map template and the sprite its obstacles wear.
struct MapCampaignVisualConfig {
  std::string MainMapPrefab;
  std::string ObstacleSprite;
};
BOOST_DESCRIBE_STRUCT(MapCampaignVisualConfig, (), (MainMapPrefab, ObstacleSprite))

// One row of the stat sheet; level and wave are 1-based.
struct CampaignEnemyStatTextTestEntry {
  int Level = 0;
  int Wave = 0;
  float MeleeDmg = 0;
  float MeleeHp = 0;
  float RangeDmg = 0;
  float RangeHp = 0;
};
BOOST_DESCRIBE_STRUCT(CampaignEnemyStatTextTestEntry, (), (Level, Wave, MeleeDmg, MeleeHp, RangeDmg, RangeHp))

// One row of the spawn sheet; level and wave are 1-based, counts never negative.
struct CampaignEnemySpawnWaveSetupEntry {
  int Level = 0;
  int Wave = 0;
  int ExpCompleteWave = 0;
  int MeleeCount = 0;
  int RangeCount = 0;
};
BOOST_DESCRIBE_STRUCT(CampaignEnemySpawnWaveSetupEntry, (),
                      (Level, Wave, ExpCompleteWave, MeleeCount, RangeCount))

// A growth rule for one stat over levels and waves; offered to authors, applied by nothing in the campaign.
struct CampaignStatProgression {
  CharacterStatType statType = CharacterStatType::Hp;
  float addPerLevel = 0;
  float addPerWave = 0;
  float multiplierPerLevel = 1;

  float Apply(float baseValue, int level, int wave) const;
};
BOOST_DESCRIBE_STRUCT(CampaignStatProgression, (), (statType, addPerLevel, addPerWave, multiplierPerLevel))

class SOCampaignData : public Korvex::Core::ScriptableObjectSingleton<SOCampaignData> {
 public:
  static constexpr float DefaultTestHp = 40;
  static constexpr float DefaultTestAtk = 10;
  static constexpr int DefaultExpCompleteWave = 0;
  static constexpr int DefaultMeleeCount = 0;
  static constexpr int DefaultRangeCount = 0;

  // Defined beside the class's registration, so that every user links it in.
  static SOCampaignData* Instance();

  std::vector<WaveByLevelInfo> waveByLevelInfos;
  std::vector<EnemyCampaignVisualConfig> enemyVisualConfigs;
  // Worn in the first two waves of the first level.
  EnemyCampaignVisualConfig enemyDefaultVisualConfig;
  std::vector<MapCampaignVisualConfig> mapCampaignVisualConfigs;
  // Enemy unit template ids, indexed by WaveData::EnemyNameType.
  std::vector<std::string> EnemyCampaignInfos;
  std::optional<StatInfo> BaseStatCampaignInfo;
  std::string campaignEnemyStatText;
  std::vector<CampaignEnemyStatTextTestEntry> enemyStatTextTestEntries;
  std::string campaignEnemySpawnWaveSetupText;
  std::vector<CampaignEnemySpawnWaveSetupEntry> enemySpawnWaveSetupEntries;

  // The last wave index of a level (0-based); levels past the list use its last row.
  int GetTotalWave(int level) const;
  // One map per band of five levels, the list repeating; null for an empty list.
  const MapCampaignVisualConfig* GetMapCampaignVisualConfig(int currentLevel) const;
  // The looks of a kind for a stage: the default look in waves 0 and 1 of level 0, else a random look of
  // the kind, else the first configured look. Items that the catalogue does not know are left out.
  std::vector<const SOBaseEquipData*> GetEnemyEquipVisuals(WaveData::EnemyNameType enemyNameType, int level,
                                                           int wave);
  // Stages are 0-based.
  std::vector<BaseStat> GetEnemyStatsFromTextTest(int level, int wave, WaveData::EnemyNameType enemyNameType);
  CampaignEnemySpawnWaveSetupEntry GetEnemySpawnWaveSetupFromTextTest(int level, int wave);
  int GetExpCompleteWaveFromTextTest(int level, int wave);

  // Display (1-based) stages; an exact row, else the last row when the stage lies past it, else defaults.
  std::pair<float, float> ResolveTextTestHpAtk(int displayLevel, int displayWave,
                                               WaveData::EnemyNameType enemyNameType);
  CampaignEnemySpawnWaveSetupEntry ResolveSpawnWaveSetupEntry(int displayLevel, int displayWave);

  // Each returns true with the entries, or false with the error and the entries read before the bad line.
  static bool TryParseCampaignEnemyStatText(std::string_view text,
                                            std::vector<CampaignEnemyStatTextTestEntry>& entries,
                                            std::string& error);
  static bool TryParseCampaignEnemySpawnWaveSetupText(std::string_view text,
                                                      std::vector<CampaignEnemySpawnWaveSetupEntry>& entries,
                                                      std::string& error);
  // 0 for a blank cell or "-"; false when the cell is not a whole number.
  static bool TryParseEnemyCount(std::string_view raw, int& count);

  // A new stat set with Hp 40 and Atk 10.
  static StatInfo CreateDefaultStatInfo();

 private:
  // Reads the sheets into empty entry lists, once; a sheet that does not read is reported to the log.
  void ReadSheetsIfNeeded();
  const std::map<WaveData::EnemyNameType, std::vector<const EnemyCampaignVisualConfig*>>&
  _dicEnemyVisualConfigs();
  std::vector<const SOBaseEquipData*> ResolveItems(const EnemyCampaignVisualConfig& config) const;

  bool _sheetsRead = false;
  std::optional<std::map<WaveData::EnemyNameType, std::vector<const EnemyCampaignVisualConfig*>>>
      _cacheDicEnemyVisualConfigs;

  BOOST_DESCRIBE_CLASS(SOCampaignData, (),
                       (waveByLevelInfos, enemyVisualConfigs, enemyDefaultVisualConfig,
                        mapCampaignVisualConfigs, EnemyCampaignInfos, BaseStatCampaignInfo,
                        campaignEnemyStatText, enemyStatTextTestEntries, campaignEnemySpawnWaveSetupText,
                        enemySpawnWaveSetupEntries),
                       (), ())
};

}  // namespace Games
