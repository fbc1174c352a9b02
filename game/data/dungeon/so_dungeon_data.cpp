/*
 * Answers questions about the dungeons from the tuning table and the stored record, and refills
 * the keys. There is no background task: methods that read or change keys or progress call
 * CheckRefresh first, so a due refill takes effect before a count is read or spent.
 * GetModeSettings turns the paired dragon and zombie fields into one view, from which rewards,
 * wave limits and enemy growth are worked out. Reward and enemy strength both rest on
 * ProgressSteps, so they rise with the same measure of progress.
 */
#include "game/data/dungeon/so_dungeon_data.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/config_assets.h"
#include "game/data/display/so_enum_all_in_game_data.h"
#include "game/data/signals/game_signal.h"
#include "game/data/time/time_utility.h"
#include "game/data/wallet/reward_type.h"
#include "game/screens/notify/notify_ui_handler.h"

namespace Games {

KX_CONFIG_ASSET(SODungeonData);

SODungeonData* SODungeonData::Instance() { return ScriptableObjectSingleton::Instance(); }

namespace {

// Gives empty text when the display tables or the reward's row are absent, so callers need no null
// check.
std::string RewardSprite(RewardType reward) {
  const SOEnumAllInGameData* display = SOEnumAllInGameData::Instance();
  if (!display) return {};
  const OneEnumRewardData* row = display->EnumRewardData.Get(reward);
  return row ? row->SpriteAsset : std::string();
}

}  // namespace

DungeonDataSave& SODungeonData::DungeonDataSave() {
  if (!_dungeonDataSave) {
    // The maxima matter only for a new record; a stored one keeps its own counts. Before :: only
    // types and namespaces are looked up, so the name means the class here and not this method.
    _dungeonDataSave = DungeonDataSave::Create(maxKeyDragonCount, maxKeyZombieCount, maxKeyDragonCountByAds,
                                               maxKeyZombieCountByAds);
  }
  return *_dungeonDataSave;
}

// Has three outcomes: no period yet starts one and leaves the keys alone, a running period changes
// nothing, and an expired one refills. Missed periods do not add up: a read 50 hours after a
// period began gives one refill, and the next is due 20 hours after that read.
void SODungeonData::CheckRefresh() {
  // The Games:: prefix is needed because inside this class the plain name finds the method.
  Games::DungeonDataSave& record = DungeonDataSave();
  // The record's end time is the one that counts; the timer is loaded from it on each call, so a
  // period carries on after a restart.
  _refreshTimer.EndTime = record.refreshEndTimeUtc;
  if (_refreshTimer.EndTime <= 0) {
    _refreshTimer.Start(RefreshDurationSeconds);
    record.refreshEndTimeUtc = _refreshTimer.EndTime;
    record.PublicSave();
    return;
  }
  if (!_refreshTimer.IsExpired()) return;
  _refreshTimer.Start(RefreshDurationSeconds);
  // Must come before ResetRefreshKeys, which saves. Otherwise the old end time would be stored and
  // the refill would be repeated after a restart.
  record.refreshEndTimeUtc = _refreshTimer.EndTime;
  record.ResetRefreshKeys(maxKeyDragonCount, maxKeyZombieCount, maxKeyDragonCountByAds,
                          maxKeyZombieCountByAds);
  // Dispatched last, so a listener that reads the keys through this class finds the new counts and
  // a running period.
  NotifyUIHandler::Notify.Dispatch();
}

double SODungeonData::RefreshRemainingSeconds() {
  CheckRefresh();
  return _refreshTimer.Remaining();
}

std::string SODungeonData::GetRefreshTimeText() {
  return "Replenishing in: " + TimeCustom::TimeUtility::FormatHhMm(RefreshRemainingSeconds());
}

// Any type other than DungeonZombie gets the dragon settings. The values are matched to
// DungeonModeSettings by position, so a field added or moved there must be added or moved in both
// lists. The three pointers refer to members of this object, so the result must not outlive it.
SODungeonData::DungeonModeSettings SODungeonData::GetModeSettings(BattleType type) const {
  if (type == BattleType::DungeonZombie) {
    return {
        maxKeyZombieCount,      baseRewardZombieCount, rewardPerWaveZombie, baseWaveLimitZombie,
        maxKeyZombieCountByAds, levelUnlockZombie,     "Zombie Outbreak",   RewardSprite(RewardType::Bone),
        "key_dungeon_zombie",   &EnemyZombieInfos,     &ZombieWaves,        &BaseStatZombieInfo,
        statGrowthPerStepZombie};
  }
  return {maxKeyDragonCount,      baseRewardDragonCount, rewardPerWaveDragon, baseWaveLimitDragon,
          maxKeyDragonCountByAds, levelUnlockDragon,     "Dragon's Hoard",    RewardSprite(RewardType::Brick),
          "key_dungoen_dragon",   &EnemyDragonInfos,     &DragonWaves,        &BaseStatDragonInfo,
          statGrowthPerStepDragon};
}

int SODungeonData::GetCurrentKeyCount(BattleType type) {
  CheckRefresh();
  return DungeonDataSave().GetKeyCount(type);
}

int SODungeonData::GetCurrentKeyCountByAds(BattleType type) {
  CheckRefresh();
  return DungeonDataSave().GetKeyCountByAds(type);
}

int SODungeonData::GetLevel(BattleType type) {
  CheckRefresh();
  return DungeonDataSave().GetLevel(type);
}

int SODungeonData::GetWave(BattleType type) {
  CheckRefresh();
  return DungeonDataSave().GetWave(type);
}

void SODungeonData::AddKey(BattleType type, int amount) {
  CheckRefresh();
  DungeonDataSave().ModifyKeyCount(type, amount);
}

void SODungeonData::UseKey(BattleType type, int amount) {
  CheckRefresh();
  DungeonDataSave().ModifyKeyCount(type, -amount);
}

void SODungeonData::UseKeyByAds(BattleType type, int amount) {
  CheckRefresh();
  DungeonDataSave().ModifyKeyCountByAds(type, -amount);
}

void SODungeonData::WaveComplete(BattleType type) {
  CheckRefresh();
  // The record does not know the tuning table, so the wave limit is handed in. The signal follows
  // the save, so its listeners read the new progress.
  DungeonDataSave().CompleteWave(type, GetModeSettings(type).BaseWaveLimit);
  GameSignal::Game::Dungeon::OnWaveComplete.Dispatch(type);
}

bool SODungeonData::HasCompletedDungeon(BattleType type) {
  CheckRefresh();
  return DungeonDataSave().HasCompletedDungeon(type);
}

int SODungeonData::GetReward(BattleType type) {
  CheckRefresh();
  const DungeonModeSettings settings = GetModeSettings(type);
  const Games::DungeonDataSave& record = DungeonDataSave();
  return CalculateRewardByProgress(settings.BaseRewardCount, settings.RewardPerWave, record.GetLevel(type),
                                   record.GetWave(type), settings.BaseWaveLimit);
}

// Steps saturate rather than overflow for absurd progress.
int SODungeonData::ProgressSteps(int level, int wave, int waveLimit) {
  // Counts all waves finished so far: level 2, wave 3 with a limit of 10 is 3 + 2 x 10 = 23 steps.
  // Negative progress counts as 0, and a limit below 1 as 1, so levels still count.
  const int64_t steps =
      std::max(wave, 0) + (level < 0 ? 0 : static_cast<int64_t>(level) * std::max(waveLimit, 1));
  return static_cast<int>(std::min<int64_t>(steps, std::numeric_limits<int>::max()));
}

int SODungeonData::CalculateRewardByProgress(int baseReward, int rewardPerWave, int level, int wave,
                                             int waveLimit) {
  // Worked out in 64 bits, where the product of two ints plus a third cannot overflow, then
  // clamped to int. With base 10, 2 per wave and 23 steps the reward is 56.
  const int64_t reward = static_cast<int64_t>(baseReward) +
                         static_cast<int64_t>(rewardPerWave) * ProgressSteps(level, wave, waveLimit);
  return static_cast<int>(
      std::clamp<int64_t>(reward, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::optional<StatInfo> SODungeonData::GetBaseStat(BattleType type) {
  const DungeonModeSettings settings = GetModeSettings(type);
  if (!settings.BaseStatInfo || settings.BaseStatInfo->stats.empty()) return std::nullopt;
  // A copy, so that the scaling does not change the configured base set and repeated calls do not
  // compound.
  StatInfo stats = *settings.BaseStatInfo;
  const float multiplier = CalculateStatMultiplier(GetLevel(type), GetWave(type), settings.BaseWaveLimit,
                                                   settings.StatGrowthPerStep);
  // With no progress the multiplier is 1 and the copy is returned as configured. At 23 steps and a
  // growth of 0.05 it is 2.15.
  if (multiplier > 1) ApplyHpAtkMultiplier(stats, multiplier);
  return stats;
}

float SODungeonData::CalculateStatMultiplier(int level, int wave, int waveLimit, float growthPerStep) {
  return 1 + static_cast<float>(ProgressSteps(level, wave, waveLimit)) * growthPerStep;
}

void SODungeonData::ApplyHpAtkMultiplier(StatInfo& stats, float multiplier) {
  stats[CharacterStatType::Hp].MultiplicationStat(multiplier);
  stats[CharacterStatType::Atk].MultiplicationStat(multiplier);
  stats.SyncStatsListFromCache();
}

}  // namespace Games
