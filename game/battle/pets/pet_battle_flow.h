// Brings the equipped pets into every fight: once the units of a fight are spawned it spawns one companion
// per equipped pet beside the hero, keeps them following the hero while the fight runs, swaps them when the
// player equips or unequips a pet in mid-fight, and sends them back to the pool when the fight starts over
// or the battle ends. Pet skills taken out of a fight are kept until the next frame's update, since the
// call that took them out may have come from inside one of their casts.
#pragma once

#include <memory>
#include <vector>

#include "core/mono_singleton.h"
#include "platform/scene/ref.h"

namespace Games {

class BaseCharacter;
class PetBattleSkill;
class PetCompanion;
struct PetInfoDataSave;

class PetBattleFlow : public Korvex::Core::MonoSingleton<PetBattleFlow> {
 public:
  PetBattleFlow();
  ~PetBattleFlow() override;

  // In spawn order.
  const std::vector<engine::Ref<PetCompanion>>& ActivePets() const { return _activePets; }

  void SpawnEquippedPets();
  // Skips an absent or unequipped record, a pet already fighting, a fight without a hero and an unknown kind.
  void SpawnPet(const PetInfoDataSave* saveData);
  void DespawnPetById(int petId);
  void DespawnPetInSlot(int slot);
  // Takes every companion out of the fight; also for whoever stops the fight from outside, such as the
  // mine opening.
  void CleanupPets();
  bool IsPetActive(int petId) const;
  // A hero fights and the battle is starting or running.
  bool IsPetBattleActive() const;
  // The first of the battle's player units, or null.
  BaseCharacter* GetPlayerOwner() const;

  // For companions: a skill taken out of the fight, and a companion handed back to its pool by someone else.
  void RetireSkill(std::unique_ptr<PetBattleSkill> skill);
  void Forget(PetCompanion& companion);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnPetEquipped(int petId);
  void OnPetUnequipped(int petId);
  template <typename Match>
  void DespawnWhere(Match match);

  std::vector<engine::Ref<PetCompanion>> _activePets;
  std::vector<std::unique_ptr<PetBattleSkill>> _retiredSkills;
};

}  // namespace Games
