/*
 * Loads, creates and changes the stored keys and progress of the two dungeons. Create reads a
 * record back from local storage or fills a new one from the given maxima, and the methods that
 * change keys or progress save before they return. ModifyKeyCount, ModifyKeyCountByAds and
 * CompleteWave also dispatch the notify signal, while ResetRefreshKeys leaves that to its caller.
 * For a type that is neither dungeon the getters answer with the dragon fields, whereas the
 * modifiers leave the fields unchanged.
 */
#include "game/data/dungeon/dungeon_data_save.h"

#include <algorithm>
#include <exception>

#include "core/local_storage_utils.h"
#include "game/screens/notify/notify_ui_handler.h"
#include "platform/base/numbers.h"
#include "platform/json/json_fields.h"

namespace Games {

namespace {

bool IsDungeon(BattleType type) {
  return type == BattleType::DungeonDragon || type == BattleType::DungeonZombie;
}

}  // namespace

DungeonDataSave DungeonDataSave::Create(int maxKeyDragonCount, int maxKeyZombieCount,
                                        int maxKeyDragonCountByAds, int maxKeyZombieCountByAds) {
  DungeonDataSave record;
  const std::string key = record.Key();
  if (Korvex::Core::LocalStorageUtils::HasKey(key)) {
    try {
      // Read into a separate object, so that a read which throws halfway leaves nothing behind in
      // the record used for the fallback below.
      DungeonDataSave loaded;
      engine::JsonFields::ReadInto(Korvex::Core::LocalStorageUtils::GetString(key), loaded);
      // Runs before the save, so the raised values are also what gets stored.
      loaded.InitHasKey();
      loaded.Save();
      return loaded;
    } catch (const std::exception&) {
      // Unreadable text counts as no record.
    }
  }
  // InitDefault does not touch the four key counts, so the maxima set here survive it.
  record.currentKeyDragonCount = maxKeyDragonCount;
  record.currentKeyZombieCount = maxKeyZombieCount;
  record.currentKeyDragonCountByAds = maxKeyDragonCountByAds;
  record.currentKeyZombieCountByAds = maxKeyZombieCountByAds;
  record.InitDefault();
  record.Save();
  return record;
}

void DungeonDataSave::InitDefault() {
  refreshEndTimeUtc = 0;
  currentLevelDragonCount = 0;
  currentLevelZombieCount = 0;
  currentWaveDragonCount = 0;
  currentWaveZombieCount = 0;
}

void DungeonDataSave::InitHasKey() {
  for (int* stage :
       {&currentLevelDragonCount, &currentLevelZombieCount, &currentWaveDragonCount, &currentWaveZombieCount})
    *stage = std::max(*stage, 0);
}

int DungeonDataSave::GetKeyCount(BattleType type) const {
  return type == BattleType::DungeonZombie ? currentKeyZombieCount : currentKeyDragonCount;
}

int DungeonDataSave::GetKeyCountByAds(BattleType type) const {
  return type == BattleType::DungeonZombie ? currentKeyZombieCountByAds : currentKeyDragonCountByAds;
}

int DungeonDataSave::GetLevel(BattleType type) const {
  return type == BattleType::DungeonZombie ? currentLevelZombieCount : currentLevelDragonCount;
}

int DungeonDataSave::GetWave(BattleType type) const {
  return type == BattleType::DungeonZombie ? currentWaveZombieCount : currentWaveDragonCount;
}

void DungeonDataSave::ModifyKeyCount(BattleType type, int delta) {
  if (type == BattleType::DungeonZombie)
    currentKeyZombieCount = engine::SaturatingAdd(currentKeyZombieCount, delta);
  if (type == BattleType::DungeonDragon)
    currentKeyDragonCount = engine::SaturatingAdd(currentKeyDragonCount, delta);
  NotifyUIHandler::Notify.Dispatch();
  Save();
}

void DungeonDataSave::ModifyKeyCountByAds(BattleType type, int delta) {
  if (type == BattleType::DungeonZombie)
    currentKeyZombieCountByAds = engine::SaturatingAdd(currentKeyZombieCountByAds, delta);
  if (type == BattleType::DungeonDragon)
    currentKeyDragonCountByAds = engine::SaturatingAdd(currentKeyDragonCountByAds, delta);
  NotifyUIHandler::Notify.Dispatch();
  Save();
}

bool DungeonDataSave::HasCompletedDungeon(BattleType type) const {
  // Both are tested because finishing a level sets the wave back to 0: after the first full level
  // only the level shows that anything was completed.
  return GetLevel(type) > 0 || GetWave(type) > 0;
}

void DungeonDataSave::CompleteWave(BattleType type, int waveLimit) {
  if (IsDungeon(type)) {
    int& wave = type == BattleType::DungeonZombie ? currentWaveZombieCount : currentWaveDragonCount;
    int& level = type == BattleType::DungeonZombie ? currentLevelZombieCount : currentLevelDragonCount;
    wave = engine::SaturatingAdd(wave, 1);
    // With a limit of 10, level 2 and wave 9 become wave 10 and then level 3, wave 0. The test is
    // >= so that a stored wave already above a lowered limit still moves on to the next level.
    if (wave >= waveLimit) {
      wave = 0;
      level = engine::SaturatingAdd(level, 1);
    }
  }
  NotifyUIHandler::Notify.Dispatch();
  Save();
}

void DungeonDataSave::ResetRefreshKeys(int maxKeyDragon, int maxKeyZombie, int maxKeyDragonByAds,
                                       int maxKeyZombieByAds) {
  currentKeyDragonCount = maxKeyDragon;
  currentKeyZombieCount = maxKeyZombie;
  currentKeyDragonCountByAds = maxKeyDragonByAds;
  currentKeyZombieCountByAds = maxKeyZombieByAds;
  // The caller sets refreshEndTimeUtc beforehand, so this one save stores the refilled keys
  // together with the new period.
  Save();
}

}  // namespace Games
