// Every pet of the catalogue, in catalogue order, locked ones included; a tap on a pet opens its details.
#pragma once

#include <vector>

#include "game/screens/pets/pet_element_ui.h"

namespace Games {

class PetInventoryUI : public engine::Component {
 public:
  std::vector<engine::Ref<PetElementUI>> petElementUIs;

  // Also the handler of GameSignal::UI::Pet::OnRefresh while enabled. Cells beyond the catalogue stay
  // hidden; pets beyond the cells are not shown.
  void Init();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnPetSelected(const SOBasePetData* config, PetInfoDataSave* record);
};

}  // namespace Games
