/*
 * Finds wing progress by a linear search over the ids and adds a locked entry at level 0 for an id
 * not yet present.
 */
#include "game/data/wings/wing_data_save.h"

namespace Games {

WingTierProgressSave* WingDataSave::GetById(std::string_view wingId) {
  for (WingTierProgressSave& entry : tierProgress)
    if (entry.WingId == wingId) return &entry;
  return nullptr;
}

WingTierProgressSave& WingDataSave::GetOrCreate(std::string_view wingId) {
  if (WingTierProgressSave* found = GetById(wingId)) return *found;
  // Adding can reallocate the vector, which invalidates entry pointers and references handed out
  // earlier.
  return tierProgress.push_back({std::string(wingId), 0, false}), tierProgress.back();
}

}  // namespace Games
