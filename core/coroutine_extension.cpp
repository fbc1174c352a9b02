/*
 * Turns each kind of wait into a routine that calls back once. The public methods differ only in
 * the wait they build; CallAfter awaits it, and StartRoutine ties the routine to the given
 * component.
 */
#include "core/coroutine_extension.h"

namespace Korvex::Core {

namespace {
using Callback = CoroutineExtension::Callback;
using WaitFor = decltype(engine::NextFrame());

// Both parameters are taken by value so that the coroutine frame owns them while suspended;
// references would dangle once the starting method returns.
engine::Routine CallAfter(WaitFor wait, Callback callback) {
  co_await wait;
  // Calling an empty std::function throws, and the callback is empty by default.
  if (callback) callback();
}
}  // namespace

engine::RoutineHandle CoroutineExtension::DelayFrame(engine::Component& mono, Callback callback) {
  return mono.StartRoutine(CallAfter(engine::NextFrame(), std::move(callback)));
}

engine::RoutineHandle CoroutineExtension::Delay(engine::Component& mono, float seconds, Callback callback) {
  return mono.StartRoutine(CallAfter(engine::Wait(seconds), std::move(callback)));
}

engine::RoutineHandle CoroutineExtension::DelayUnscaled(engine::Component& mono, float seconds,
                                                        Callback callback) {
  return mono.StartRoutine(CallAfter(engine::WaitRealtime(seconds), std::move(callback)));
}

engine::RoutineHandle CoroutineExtension::WaitUntil(engine::Component& mono, std::function<bool()> predicate,
                                                    Callback callback) {
  return mono.StartRoutine(CallAfter(engine::Until(std::move(predicate)), std::move(callback)));
}

engine::RoutineHandle CoroutineExtension::WaitEndOfFrame(engine::Component& mono, Callback callback) {
  return mono.StartRoutine(CallAfter(engine::EndOfFrame(), std::move(callback)));
}

}  // namespace Korvex::Core
