/*
 * Creates each tutorial on first request and caches its stored flag, so later reads skip storage.
 */
#include "game/data/tutorial/tutorial_data.h"

#include <map>

#include <fmt/format.h>
#include <boost/describe/enum_to_string.hpp>

#include "core/local_storage_utils.h"

namespace Games::Scripts::Tutorial {

using Korvex::Core::LocalStorageUtils;

TutorialData& TutorialData::Of(TutorialType type) {
  // Map nodes never move, so the references handed out stay valid while the map grows.
  static std::map<TutorialType, TutorialData> all;
  return all.try_emplace(type, type).first->second;
}

std::string TutorialData::Key() const {
  return fmt::format("Tut_{0}", boost::describe::enum_to_string(tutorialType, ""));
}

bool TutorialData::IsComplete() const {
  if (!_isComplete) _isComplete = LocalStorageUtils::GetBoolean(Key(), false);
  return *_isComplete;
}

void TutorialData::SetComplete() {
  if (IsComplete()) return;
  // Set before the signal, so handlers already see the tutorial as complete and a nested call
  // returns early.
  _isComplete = true;
  LocalStorageUtils::SetBoolean(Key(), true);
  OnComplete.Dispatch(*this);
}

void TutorialData::UnComplete() {
  // An explicit false, not an empty cache, so the next read needs no storage and SetComplete works
  // again.
  _isComplete = false;
  LocalStorageUtils::SetBoolean(Key(), false);
}

}  // namespace Games::Scripts::Tutorial
