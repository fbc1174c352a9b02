/*
 * Resets the exp boost record to a player who holds nothing, and looks up and adds permanent
 * exchange packs by id.
 */
#include "game/data/boost/exp_boost_save_data.h"

#include <algorithm>

namespace Games {

void ExpBoostSaveData::InitDefault() {
  ExpireForgeBoostTime = 0;
  IsOwnBoosterPermanent = false;
  ActiveTemporaryBoosters.clear();
  PermanentBoosters.clear();
}

bool ExpBoostSaveData::HasPermanent(std::string_view packId) const {
  return std::any_of(PermanentBoosters.begin(), PermanentBoosters.end(),
                     [&](const OwnedPermanentExpBoosterSave& owned) { return owned.PackId == packId; });
}

// A pack already held is left as it is, so granting it twice keeps one entry.
void ExpBoostSaveData::AddPermanent(std::string_view packId) {
  if (!HasPermanent(packId)) PermanentBoosters.push_back({std::string(packId)});
}

}  // namespace Games
