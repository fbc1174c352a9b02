// The player's pets: one progress entry per pet ever touched, the summon level and its experience, and the
// rewarded-ad summons left today.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/base_data_save.h"

namespace Games {

// One pet's progress.
struct PetInfoDataSave {
  int Id = 0;
  int Level = 1;
  int CurrentShard = 0;
  bool IsUnlocked = false;
  int EquippedSlot = -1;

  bool IsEquipped() const { return EquippedSlot >= 0; }
};
BOOST_DESCRIBE_STRUCT(PetInfoDataSave, (), (Id, Level, CurrentShard, IsUnlocked, EquippedSlot))

class PetDataSave : public Korvex::Core::BaseDataSave<PetDataSave> {
 public:
  // Entries keep their addresses while the list grows: views and results hold them.
  std::vector<std::unique_ptr<PetInfoDataSave>> petInfoDataSaves;
  int LevelRarity = 0;
  int64_t SummonExp = 0;
  // The rewarded-ad summons still left today, despite the name.
  int DailyAdSummonUsed = 3;

  PetDataSave() = default;
  PetDataSave(PetDataSave&&) = default;
  PetDataSave& operator=(PetDataSave&&) = default;

  std::string Key() const override { return "pl_pet_data"; }
  std::string TypeName() const override { return "PetDataSave"; }

  PetInfoDataSave* GetById(int petId) const;
  PetInfoDataSave& GetOrCreate(int petId);
  void LevelUpRarity(bool saveNow);
  void AddSummonExp(int64_t exp, bool saveNow);
  // One summon experience point per card, through the summon levels up to maxLevelIndex; what is left at
  // the last level is dropped. Does not save.
  void ApplySummonCardExp(int cardCount, int maxLevelIndex,
                          const std::function<int64_t(int)>& getRequiredExp);
  void ConsumeAdSummon();
  void PublicSave() const { Save(); }

  // The ad summons of a full day: the catalogue's daily limit, at least 1.
  static int FullDailyAdSummons();

 protected:
  void InitDefault() override;
  // Refills the ad summons on the day's first start, once per process, so that a record read again later
  // in the same run keeps what was used. A summon level outside the table is read as its nearest row.
  void InitHasKey() override;

  KX_DATA_SAVE(PetDataSave, petInfoDataSaves, LevelRarity, SummonExp, DailyAdSummonUsed)
};

}  // namespace Games
