// Player power: a base, plus every equipped item and every equipped pet weighted by rarity, recomputed on
// each change of equipment or pets and announced with the change.
#pragma once

#include "core/mono_singleton.h"
#include "game/data/equipment/equipment_model_data.h"
#include "game/data/pets/pet_data_save.h"

namespace Games {

class PlayerPowerController : public Korvex::Core::MonoSingleton<PlayerPowerController> {
 public:
  int CurrentPower() const { return currentPower_; }

  // Announces the new power and its change; the banner only for a change it is asked for.
  void RecalculatePower(bool showBanner);
  // Saturates at the integer's limits.
  int CalculateTotalPower();
  int CalculateItemPower(const EquipmentModelData* model) const;
  int CalculateEquippedPetsPower();
  int CalculatePetPower(const PetInfoDataSave* save) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnGameInitialized();
  void OnEquipmentOrPetsChanged();

  int currentPower_ = 0;
  bool _hasInitialized = false;
};

}  // namespace Games
