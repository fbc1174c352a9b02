// The dungeon record: keys held, ad keys left and progress of both dungeons, and the end of the key
// refill period. Stored as a record and read back field by field by name, so the field names stay
// as they are; there is no version check for this record.
#pragma once

#include <cstdint>
#include <string>

#include <boost/describe/class.hpp>

#include "core/base_data_save.h"
#include "game/battle/battle_type.h"

namespace Games {

class DungeonDataSave : public Korvex::Core::BaseDataSave<DungeonDataSave> {
 public:
  int currentKeyDragonCount = 0;
  int currentKeyZombieCount = 0;
  int currentLevelDragonCount = 0;
  int currentLevelZombieCount = 0;
  int currentWaveDragonCount = 0;
  int currentWaveZombieCount = 0;
  int currentKeyDragonCountByAds = 0;
  int currentKeyZombieCountByAds = 0;
  // Unix seconds (UTC); 0 before the first refill period starts.
  int64_t refreshEndTimeUtc = 0;

  std::string Key() const override { return "pl_dungeon_data"; }
  std::string TypeName() const override { return "DungeonDataSave"; }

  // The stored record read field by field, or, when none can be read, a new one holding the given
  // key maxima; either way stored again. A new record keeps dataVersion 0.
  static DungeonDataSave Create(int maxKeyDragonCount, int maxKeyZombieCount, int maxKeyDragonCountByAds,
                                int maxKeyZombieCountByAds);

  int GetKeyCount(BattleType type) const;
  int GetKeyCountByAds(BattleType type) const;
  int GetLevel(BattleType type) const;
  int GetWave(BattleType type) const;
  // Unbounded; a type other than the two dungeons changes nothing. Notifies the red dots and saves.
  void ModifyKeyCount(BattleType type, int delta);
  void ModifyKeyCountByAds(BattleType type, int delta);
  bool HasCompletedDungeon(BattleType type) const;
  // One wave further; past the last wave of a level, wave 0 of the next level.
  void CompleteWave(BattleType type, int waveLimit);
  void ResetRefreshKeys(int maxKeyDragon, int maxKeyZombie, int maxKeyDragonByAds, int maxKeyZombieByAds);
  void PublicSave() const { Save(); }

 protected:
  void InitDefault() override;
  // A stored level or wave below 0 is read as 0.
  void InitHasKey() override;

 private:
  KX_DATA_SAVE(DungeonDataSave, currentKeyDragonCount, currentKeyZombieCount, currentLevelDragonCount,
               currentLevelZombieCount, currentWaveDragonCount, currentWaveZombieCount,
               currentKeyDragonCountByAds, currentKeyZombieCountByAds, refreshEndTimeUtc)
};

}  // namespace Games
