// Owns the player's pets: summons by cards, upgrades with shards, equips by hand or the strongest at once,
// and announces every change of the pet record.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/mono_singleton.h"
#include "game/battle/pet_summon_result.h"
#include "game/data/pets/pet_data_save.h"
#include "game/data/pets/so_pet_game_data.h"

namespace Games {

class PetController : public Korvex::Core::MonoSingleton<PetController> {
 public:
  // Loaded or made on first use and kept.
  Games::PetDataSave& PetDataSave();

  const SOBasePetData* GetPetConfig(int petId) const;
  PetInfoDataSave* GetPetSave(int petId);
  PetInfoDataSave& GetOrCreatePetSave(int petId);

  // 0 for an unknown pet; else the stat at the pet's level.
  float GetComputedDamage(int petId);
  float GetComputedHealth(int petId);
  float GetComputedHeal(int petId);
  float GetComputedDamagePerTick(int petId);
  float GetComputedHealPerTick(int petId);
  std::string GetSkillDescription(int petId, int level) const;

  int GetRequiredShard(int petId);
  bool CanUpgrade(int petId);
  bool CanUpgradeAnyPet();
  bool CanQuickEquipPet();

  bool TryUnlock(int petId);
  bool TryUpgrade(int petId);
  bool TryEquip(int petId, int slot);
  bool TryUnequip(int petId);
  bool TryUnequipSlot(int slot);
  PetInfoDataSave* GetPetSaveBySlot(int slot);
  // By slot, ascending.
  std::vector<PetInfoDataSave*> GetEquippedPets();
  void AddShards(int petId, int amount);

  // Empty when no card rolled a pet; then nothing changed.
  std::vector<PetSummonResult> SummonPetCards(int cardCount, int shardsPerCard);
  // The number of upgrades made.
  int UpgradeAllAvailable();
  // The highest-damage unlocked pets fill the slots from 0.
  void QuickEquipBestPets();

 protected:
  // Reads the record at once, so that the day's first start refills and stores the ad summons even when
  // no pet screen opens.
  void Start() override { PetDataSave(); }

 private:
  static int MaxEquippedSlots();
  float ComputedStat(int petId, float (*stat)(const SOBasePetData*, int));
  void SaveAndAnnounce();

  std::optional<Games::PetDataSave> record_;
};

}  // namespace Games
