/*
 * Keeps the pet entries, the summon level with its experience, and the daily ad summons valid from
 * loading onwards. Summoned cards become experience in ApplySummonCardExp, which may climb several
 * levels in one call and leaves saving to its caller.
 */
#include "game/data/pets/pet_data_save.h"

#include <algorithm>

#include "core/time_utils.h"
#include "game/data/pets/so_pet_game_data.h"
#include "game/data/signals/game_signal.h"
#include "platform/base/numbers.h"

namespace Games {
namespace {

// Lives outside the record, so loading it again during the same run does not refill the ad summons
// twice.
bool dailyRefillApplied = false;

}  // namespace

int PetDataSave::FullDailyAdSummons() {
  const SOPetGameData* config = SOPetGameData::Instance();
  return std::max(config ? config->DailyAdSummonLimit : SOPetGameData().DailyAdSummonLimit, 1);
}

void PetDataSave::InitDefault() {
  petInfoDataSaves.clear();
  LevelRarity = 0;
  SummonExp = 0;
  // Despite its name the field counts the summons left: it starts full and ConsumeAdSummon lowers
  // it towards 0.
  DailyAdSummonUsed = FullDailyAdSummons();
}

void PetDataSave::InitHasKey() {
  // Null entries go first, because the lookups dereference each entry unchecked.
  std::erase_if(petInfoDataSaves, [](const auto& entry) { return entry == nullptr; });
  // A summon level below 0 is read as 0, and one past the table's last row as that row, where every
  // look-up of it already stops.
  LevelRarity = std::max(LevelRarity, 0);
  const SOPetGameData* config = SOPetGameData::Instance();
  if (config && config->GetPetLevelRarityConfig(0))
    LevelRarity = std::min(LevelRarity, config->MaxPetRarityLevelIndex());
  if (Korvex::Core::TimeUtils::GameTime().IsFirstSessionInDay() && !dailyRefillApplied) {
    dailyRefillApplied = true;
    DailyAdSummonUsed = FullDailyAdSummons();
  }
}

PetInfoDataSave* PetDataSave::GetById(int petId) const {
  for (const auto& entry : petInfoDataSaves)
    if (entry->Id == petId) return entry.get();
  return nullptr;
}

PetInfoDataSave& PetDataSave::GetOrCreate(int petId) {
  if (PetInfoDataSave* found = GetById(petId)) return *found;
  auto entry = std::make_unique<PetInfoDataSave>();
  entry->Id = petId;
  // Entries live on the heap, so this reference survives later growth of the list.
  return *petInfoDataSaves.emplace_back(std::move(entry));
}

void PetDataSave::LevelUpRarity(bool saveNow) {
  SummonExp = 0;
  LevelRarity += 1;
  if (saveNow) Save();
  GameSignal::Game::Pet::OnPetRarityLevelChanged.Dispatch(LevelRarity);
}

void PetDataSave::AddSummonExp(int64_t exp, bool saveNow) {
  if (exp <= 0) return;
  SummonExp = engine::SaturatingAdd(SummonExp, exp);
  if (saveNow) Save();
  GameSignal::Game::Pet::OnPetRarityExpChanged.Dispatch(SummonExp);
}

void PetDataSave::ApplySummonCardExp(int cardCount, int maxLevelIndex,
                                     const std::function<int64_t(int)>& getRequiredExp) {
  if (cardCount <= 0 || !getRequiredExp) return;
  int64_t exp = cardCount;
  // Suppose level 0 needs 10, level 1 needs 20 and 7 is stored: five cards use 3 to level up, and
  // the other 2 are stored towards level 1. At the last level the loop ends and leftover cards add
  // nothing.
  while (LevelRarity < maxLevelIndex) {
    const int64_t required = getRequiredExp(LevelRarity);
    if (required <= 0) return;
    const int64_t need = engine::SaturatingSub(required, SummonExp);
    if (need > 0 && exp < need) {
      AddSummonExp(exp, false);
      return;
    }
    if (need > 0) {
      LevelUpRarity(false);
      exp -= need;
      if (exp == 0) return;
    } else {
      // The stored experience already covers the requirement, so the level rises without using up
      // cards.
      LevelUpRarity(false);
    }
  }
}

void PetDataSave::ConsumeAdSummon() {
  DailyAdSummonUsed = std::max(DailyAdSummonUsed - 1, 0);
  Save();
}

}  // namespace Games
