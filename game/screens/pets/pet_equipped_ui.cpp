/*
 * Fills the cells of the equipped pets, where the cell index is the slot number. Each run reads
 * the slots afresh from the pet controller, so it can be repeated after any change; without a
 * controller the cells stay as they were.
 */
#include "game/screens/pets/pet_equipped_ui.h"

#include <algorithm>

#include "game/data/pets/pet_controller.h"
#include "game/data/pets/so_pet_game_data.h"

namespace Games {

void PetEquippedUI::Init() {
  const SOPetGameData* config = SOPetGameData::Instance();
  PetController* pets = PetController::Instance();
  if (!pets) return;
  const int slots = config ? config->MaxEquippedSlots : SOPetGameData().MaxEquippedSlots;
  const int count = std::min(static_cast<int>(petElementUIs.size()), slots);
  for (int slot = 0; slot < count; ++slot) {
    PetElementUI* cell = petElementUIs[slot].Get();
    if (!cell) continue;
    PetInfoDataSave* record = pets->GetPetSaveBySlot(slot);
    // A record whose pet has no configuration is drawn as an empty slot, since a cell cannot draw
    // a pet without one.
    const SOBasePetData* pet = record ? pets->GetPetConfig(record->Id) : nullptr;
    if (pet)
      cell->Init(pet, record, PetElementMode::EquippedSlot, slot, SelectedCallback());
    else
      cell->InitEmptyEquippedSlot(slot, SelectedCallback());
  }
}

}  // namespace Games
