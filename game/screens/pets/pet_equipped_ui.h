// The equipped pets: one cell per slot, the slot's pet or an empty slot; a tap on a pet opens its details.
#pragma once

#include <vector>

#include "game/screens/pets/pet_element_ui.h"

namespace Games {

class PetEquippedUI : public engine::Component {
 public:
  std::vector<engine::Ref<PetElementUI>> petElementUIs;

  // Also the handler of GameSignal::UI::Pet::OnRefresh while enabled.
  void Init();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnPetSelected(const SOBasePetData* config, PetInfoDataSave* record);
};

}  // namespace Games
