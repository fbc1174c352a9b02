/*
 * Fills the inventory cells from the pet catalogue, pairing cell and pet by index. All cells are
 * hidden first and only the filled ones shown again, so a missing configuration or controller
 * leaves the list empty.
 */
#include "game/screens/pets/pet_inventory_ui.h"

#include <algorithm>

#include "game/data/pets/pet_controller.h"
#include "game/data/pets/so_pet_game_data.h"

namespace Games {

void PetInventoryUI::Init() {
  for (const engine::Ref<PetElementUI>& cell : petElementUIs)
    if (cell) cell->Owner().SetActive(false);
  const SOPetGameData* config = SOPetGameData::Instance();
  PetController* pets = PetController::Instance();
  if (!config || !pets) return;
  const size_t count = std::min(petElementUIs.size(), config->SOBasePetDatas.size());
  for (size_t i = 0; i < count; ++i) {
    PetElementUI* cell = petElementUIs[i].Get();
    const SOBasePetData* pet = config->SOBasePetDatas[i].get();
    if (!cell || !pet) continue;
    // Creates the record if needed, so that a pet not yet owned also has one; a cell without a
    // record ignores taps.
    PetInfoDataSave& record = pets->GetOrCreatePetSave(pet->Id);
    cell->Owner().SetActive(true);
    cell->Init(pet, &record, PetElementMode::Inventory, -1, SelectedCallback());
  }
}

}  // namespace Games
