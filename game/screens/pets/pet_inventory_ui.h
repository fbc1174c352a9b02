// Every pet of the catalogue, in catalogue order, locked ones included; a tap on a pet opens its details.
#pragma once

#include "game/screens/pets/pet_list_ui.h"

namespace Games {

class PetInventoryUI : public PetListUI {
 public:
  // Cells beyond the catalogue stay hidden; pets beyond the cells are not shown.
  void Init() override;
};

}  // namespace Games
