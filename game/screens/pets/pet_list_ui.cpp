/*
 * Connects the pet lists to the refresh signal and to the detail popup. A tapped cell calls back
 * into the list, which opens the popup and hands it a second callback that rebuilds the list.
 */
#include "game/screens/pets/pet_list_ui.h"

#include "game/data/signals/game_signal.h"
#include "game/screens/pets/pet_detail_popup.h"

namespace Games {

void PetListUI::OnEnable() { GameSignal::UI::Pet::OnRefresh.Add(this, &PetListUI::Rebuild); }

void PetListUI::OnDisable() { GameSignal::UI::Pet::OnRefresh.Remove(this, &PetListUI::Rebuild); }

PetElementUI::OnSelected PetListUI::SelectedCallback() {
  return [self = engine::Ref<PetListUI>(this)](const SOBasePetData* pet, PetInfoDataSave* record) {
    if (self) self->OnPetSelected(pet, record);
  };
}

void PetListUI::OnPetSelected(const SOBasePetData* config, PetInfoDataSave* record) {
  if (!config || !record) return;
  // The popup opens later and may outlive the list, so the list is held by a reference that is
  // checked before the rebuild.
  PetDetailPopup::OpenViewAsync([config, record, self = engine::Ref<PetListUI>(this)](PetDetailPopup& popup) {
    popup.Init(config, record, [self] {
      if (self) self->Init();
    });
  });
}

}  // namespace Games
