// One summoned card: the pet kind it rolled and whether the card unlocked that pet.
#pragma once

namespace Games {

class SOBasePetData;

struct PetSummonResult {
  // The kind lives in the pet catalogue for the rest of the process.
  const SOBasePetData* Config = nullptr;
  bool IsNewUnlock = false;
};

}  // namespace Games
