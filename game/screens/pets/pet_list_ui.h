// What the two pet lists share: their cells, in template order, a rebuild on every pet change while the
// list is enabled, and the detail popup of a tapped pet, which rebuilds the list when it equips or upgrades.
#pragma once

#include <vector>

#include "game/screens/pets/pet_element_ui.h"

namespace Games {

class PetListUI : public engine::Component {
 public:
  std::vector<engine::Ref<PetElementUI>> petElementUIs;

  // Also the handler of GameSignal::UI::Pet::OnRefresh while enabled.
  virtual void Init() = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnPetSelected(const SOBasePetData* config, PetInfoDataSave* record);
  // The cells' callback into OnPetSelected; it does nothing once the list is gone.
  PetElementUI::OnSelected SelectedCallback();

 private:
  void Rebuild() { Init(); }
};

}  // namespace Games
