// The equipped pets: one cell per slot, the slot's pet or an empty slot; a tap on a pet opens its details.
#pragma once

#include "game/screens/pets/pet_list_ui.h"

namespace Games {

class PetEquippedUI : public PetListUI {
 public:
  // Cells beyond the configured slots are left as they are.
  void Init() override;
};

}  // namespace Games
