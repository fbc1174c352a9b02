// Runs routines for game code that has no component of its own. Routines started with a result are kept
// until StopIEnumerator removes them, also after they ended by themselves.
#pragma once

#include <vector>

#include "core/mono_singleton.h"
#include "platform/scene/routine.h"

namespace Games::Scripts::Utils {

class Executors : public Korvex::Core::MonoSingleton<Executors> {
 public:
  static engine::RoutineHandle RunCoroutineWithReturn(engine::Routine routine);
  static void RunCoroutineWithoutReturn(engine::Routine routine);
  // Stops and forgets a routine started with a result; any other routine is left alone.
  static void StopIEnumerator(engine::RoutineHandle routine);

  engine::RoutineHandle _RunCoroutineWithReturn(engine::Routine routine);
  void _RunCoroutineWithoutReturn(engine::Routine routine);
  void _StopIEnumerator(engine::RoutineHandle routine);
  // Stops every routine on the executor; the kept list stays as it was.
  void _StopAll() { StopAllRoutines(); }

  const std::vector<engine::RoutineHandle>& SavedCoroutines() const { return _savedCoroutines; }

 private:
  std::vector<engine::RoutineHandle> _savedCoroutines;
};

}  // namespace Games::Scripts::Utils
