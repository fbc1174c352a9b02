#include "game/screens/pets/pet_equipped_ui.h"

#include <algorithm>

#include "game/data/pets/pet_controller.h"
#include "game/data/pets/so_pet_game_data.h"
#include "game/data/signals/game_signal.h"
#include "game/screens/pets/pet_detail_popup.h"

namespace Games {

void PetEquippedUI::OnEnable() { GameSignal::UI::Pet::OnRefresh.Add(this, &PetEquippedUI::Init); }

void PetEquippedUI::OnDisable() { GameSignal::UI::Pet::OnRefresh.Remove(this, &PetEquippedUI::Init); }

void PetEquippedUI::Init() {
  const SOPetGameData* config = SOPetGameData::Instance();
  PetController* pets = PetController::Instance();
  if (!pets) return;
  const int slots = config ? config->MaxEquippedSlots : SOPetGameData().MaxEquippedSlots;
  const int count = std::min(static_cast<int>(petElementUIs.size()), slots);
  const engine::Ref<PetEquippedUI> self(this);
  auto onSelected = [self](const SOBasePetData* pet, PetInfoDataSave* record) {
    if (self) self->OnPetSelected(pet, record);
  };
  for (int slot = 0; slot < count; ++slot) {
    PetElementUI* cell = petElementUIs[slot].Get();
    if (!cell) continue;
    PetInfoDataSave* record = pets->GetPetSaveBySlot(slot);
    const SOBasePetData* pet = record ? pets->GetPetConfig(record->Id) : nullptr;
    if (pet)
      cell->Init(pet, record, PetElementMode::EquippedSlot, slot, onSelected);
    else
      cell->InitEmptyEquippedSlot(slot, onSelected);
  }
}

void PetEquippedUI::OnPetSelected(const SOBasePetData* config, PetInfoDataSave* record) {
  if (!config || !record) return;
  const engine::Ref<PetEquippedUI> self(this);
  PetDetailPopup::OpenViewAsync([config, record, self](PetDetailPopup& popup) {
    popup.Init(config, record, [self] {
      if (self) self->Init();
    });
  });
}

}  // namespace Games
