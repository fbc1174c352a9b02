/*
 * Finds entries by scanning for their type; the getters share the creating path with the setters,
 * so even reading a level can add an entry.
 */
#include "game/data/mastery/mastery_data_save.h"

#include <algorithm>

namespace Games {

MasteryProgressSave& MasteryDataSave::GetOrCreateEntry(MasteryType type) {
  for (MasteryProgressSave& entry : Entries)
    if (entry.Type == type) return entry;
  // Growing the vector can move the entries, which ends earlier references.
  return Entries.push_back({type, 0, false}), Entries.back();
}

int MasteryDataSave::GetUnlockedCount() const {
  return static_cast<int>(
      std::count_if(Entries.begin(), Entries.end(), [](const auto& e) { return e.IsUnlocked; }));
}

void MasteryDataSave::SetUnlocked(MasteryType type, bool isUnlocked) {
  MasteryProgressSave& entry = GetOrCreateEntry(type);
  entry.IsUnlocked = isUnlocked;
  entry.Level = 1;
}

}  // namespace Games
