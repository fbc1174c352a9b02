/*
 * Starts and stops routines on the shared runner. Starting goes through Instance, which may create
 * the runner; stopping only looks for one that exists.
 */
#include "core/coroutine_runner.h"

namespace Korvex::Core {

engine::RoutineHandle CoroutineRunner::RunCoroutineWithReturn(engine::Routine routine) {
  // Nothing to run makes no runner.
  if (routine.Empty()) return {};
  CoroutineRunner* runner = Instance();
  if (!runner) return {};
  return runner->StartRoutine(std::move(routine));
}

void CoroutineRunner::RunCoroutineWithoutReturn(engine::Routine routine) {
  RunCoroutineWithReturn(std::move(routine));
}

void CoroutineRunner::StopIEnumerator(engine::RoutineHandle handle) {
  // Asking Instance here could make a runner just to stop nothing.
  if (handle.Empty() || !IsInitialized()) return;
  handle.Stop();
}

void CoroutineRunner::StopAll() {
  if (CoroutineRunner* runner = Registered()) runner->StopAllRoutines();
}

}  // namespace Korvex::Core
