/*
 * Forwards the static calls to the singleton, which starts the routines on itself, so they belong
 * to that component and not to the caller. Without an instance a start drops the routine, giving
 * an empty handle where one is returned, and a stop does nothing.
 */
#include "game/data/utils/executors.h"

#include <algorithm>

namespace Games::Scripts::Utils {

engine::RoutineHandle Executors::RunCoroutineWithReturn(engine::Routine routine) {
  Executors* executors = Instance();
  return executors ? executors->_RunCoroutineWithReturn(std::move(routine)) : engine::RoutineHandle();
}

void Executors::RunCoroutineWithoutReturn(engine::Routine routine) {
  if (Executors* executors = Instance()) executors->_RunCoroutineWithoutReturn(std::move(routine));
}

void Executors::StopIEnumerator(engine::RoutineHandle routine) {
  if (Executors* executors = Instance()) executors->_StopIEnumerator(routine);
}

engine::RoutineHandle Executors::_RunCoroutineWithReturn(engine::Routine routine) {
  engine::RoutineHandle handle = StartRoutine(std::move(routine));
  _savedCoroutines.push_back(handle);
  return handle;
}

void Executors::_RunCoroutineWithoutReturn(engine::Routine routine) { StartRoutine(std::move(routine)); }

void Executors::_StopIEnumerator(engine::RoutineHandle routine) {
  auto it = std::find_if(_savedCoroutines.begin(), _savedCoroutines.end(),
                         [&](const engine::RoutineHandle& saved) { return saved.Id() == routine.Id(); });
  // An empty handle is turned away even when its id equals a saved one, so it cannot remove an
  // entry.
  if (routine.Empty() || it == _savedCoroutines.end()) return;
  it->Stop();
  _savedCoroutines.erase(it);
}

}  // namespace Games::Scripts::Utils
