// Hosts routines for code that has no component of its own (static services). The runner survives scene
// loads, so a routine started on it outlives the scene that was active when it began.
#pragma once

#include "core/mono_singleton.h"
#include "platform/scene/routine.h"

namespace Korvex::Core {

class CoroutineRunner : public MonoSingleton<CoroutineRunner> {
 public:
  // Starts the routine on the runner, making the runner when needed; an empty handle while quitting.
  static engine::RoutineHandle RunCoroutineWithReturn(engine::Routine routine);
  static void RunCoroutineWithoutReturn(engine::Routine routine);
  // Both do nothing, and make no runner, when none is registered.
  static void StopIEnumerator(engine::RoutineHandle handle);
  static void StopAll();

  bool IsPersistent() const override { return true; }
};

}  // namespace Korvex::Core
