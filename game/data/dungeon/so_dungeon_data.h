// The settings of both dungeons in one tuning table, the dungeon record and the key refill: every
// 20 hours the keys and ad keys of both dungeons are set back to their maxima at the first read after
// the period ran out, and the next period starts at that read.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/scriptable_object_singleton.h"
#include "game/battle/battle_type.h"
#include "game/battle/stats/stat_info.h"
#include "game/battle/wave_data.h"
#include "game/data/dungeon/dungeon_data_save.h"
#include "game/data/time/expire_timer.h"

namespace Games {

class SODungeonData : public Korvex::Core::ScriptableObjectSingleton<SODungeonData> {
 public:
  // Defined beside the class's registration, so that every user links it in.
  static SODungeonData* Instance();

  static constexpr double RefreshDurationSeconds = 72000;

  // The settings of one dungeon as the screens and the battle read them.
  struct DungeonModeSettings {
    int MaxKeyCount = 0;
    int BaseRewardCount = 0;
    int RewardPerWave = 0;
    int BaseWaveLimit = 0;
    int MaxKeyCountByAds = 0;
    int LevelUnlock = 0;
    std::string Title;
    // The inline icon of the reward in rich text.
    std::string RewardSpriteAsset;
    // The rewarded-ad placement of an ad key.
    std::string AdsWhere;
    const std::vector<std::string>* EnemyInfos = nullptr;
    const std::vector<WaveData>* Waves = nullptr;
    const StatInfo* BaseStatInfo = nullptr;
    float StatGrowthPerStep = 0;
  };

  int maxKeyDragonCount = 2;
  int maxKeyZombieCount = 2;
  int baseRewardDragonCount = 10;
  int baseRewardZombieCount = 20;
  int rewardPerWaveDragon = 2;
  int rewardPerWaveZombie = 2;
  int baseWaveLimitDragon = 10;
  int baseWaveLimitZombie = 10;
  int maxKeyDragonCountByAds = 3;
  int maxKeyZombieCountByAds = 3;
  float statGrowthPerStepDragon = 0.05f;
  float statGrowthPerStepZombie = 0.02f;
  // Forge level (0-based) from which the dungeon opens.
  int levelUnlockDragon = 3;
  int levelUnlockZombie = 4;
  // Ids of the enemy unit templates of each dungeon.
  std::vector<std::string> EnemyDragonInfos;
  std::vector<std::string> EnemyZombieInfos;
  std::vector<WaveData> DragonWaves;
  std::vector<WaveData> ZombieWaves;
  StatInfo BaseStatDragonInfo;
  StatInfo BaseStatZombieInfo;

  // Made with the key maxima on first use and kept.
  Games::DungeonDataSave& DungeonDataSave();

  double RefreshRemainingSeconds();
  std::string GetRefreshTimeText();

  DungeonModeSettings GetModeSettings(BattleType type) const;
  int GetMaxKeyCount(BattleType type) const { return GetModeSettings(type).MaxKeyCount; }
  int GetMaxKeyCountByAds(BattleType type) const { return GetModeSettings(type).MaxKeyCountByAds; }
  std::string GetTitle(BattleType type) const { return GetModeSettings(type).Title; }
  std::string GetIndexSpriteAsset(BattleType type) const { return GetModeSettings(type).RewardSpriteAsset; }
  std::string GetWhere(BattleType type) const { return GetModeSettings(type).AdsWhere; }

  int GetCurrentKeyCount(BattleType type);
  int GetCurrentKeyCountByAds(BattleType type);
  int GetLevel(BattleType type);
  int GetWave(BattleType type);
  void AddKey(BattleType type, int amount);
  void UseKey(BattleType type, int amount);
  void UseKeyByAds(BattleType type, int amount);
  // Finishes one wave of the dungeon and dispatches the wave-complete signal.
  void WaveComplete(BattleType type);
  bool HasCompletedDungeon(BattleType type);
  int GetReward(BattleType type);
  // The dungeon's enemy stats: a copy of its base set with Hp and Atk grown by the progress reached;
  // none without a base set.
  std::optional<StatInfo> GetBaseStat(BattleType type);

  // baseReward + rewardPerWave per progress step.
  static int CalculateRewardByProgress(int baseReward, int rewardPerWave, int level, int wave, int waveLimit);
  // 1 + growthPerStep per progress step.
  static float CalculateStatMultiplier(int level, int wave, int waveLimit, float growthPerStep);
  // Scales Hp and Atk, both values, then refreshes the stat list.
  static void ApplyHpAtkMultiplier(StatInfo& stats, float multiplier);

 private:
  static int ProgressSteps(int level, int wave, int waveLimit);
  void CheckRefresh();

  std::optional<Games::DungeonDataSave> _dungeonDataSave;
  TimeCustom::ExpireTimer _refreshTimer;

  BOOST_DESCRIBE_CLASS(SODungeonData, (),
                       (maxKeyDragonCount, maxKeyZombieCount, baseRewardDragonCount, baseRewardZombieCount,
                        rewardPerWaveDragon, rewardPerWaveZombie, baseWaveLimitDragon, baseWaveLimitZombie,
                        maxKeyDragonCountByAds, maxKeyZombieCountByAds, statGrowthPerStepDragon,
                        statGrowthPerStepZombie, levelUnlockDragon, levelUnlockZombie, EnemyDragonInfos,
                        EnemyZombieInfos, DragonWaves, ZombieWaves, BaseStatDragonInfo, BaseStatZombieInfo),
                       (), ())
};

}  // namespace Games
