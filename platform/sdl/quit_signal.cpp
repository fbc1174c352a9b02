/*
 * Turns SIGINT and SIGTERM into one shared flag: the handler sets it, Take reads and clears it,
 * and a nesting count decides when the previous handlers are saved and put back.
 */
#include "platform/sdl/quit_signal.h"

#include <atomic>
#include <csignal>

#include <signal.h>

namespace engine::sdl {

namespace {

// Lock-free, so the handler may touch it.
std::atomic<bool> pending{false};
static_assert(std::atomic<bool>::is_always_lock_free);

int installCount = 0;
struct sigaction previousInt;
struct sigaction previousTerm;

void OnSignal(int) { pending.store(true); }

}  // namespace

void QuitSignal::Install() {
  if (installCount++ > 0) return;
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, &previousInt);
  sigaction(SIGTERM, &action, &previousTerm);
}

void QuitSignal::Uninstall() {
  if (installCount == 0 || --installCount > 0) return;
  sigaction(SIGINT, &previousInt, nullptr);
  sigaction(SIGTERM, &previousTerm, nullptr);
}

// Reading and clearing happen in one atomic step, so a signal landing in between is not lost.
bool QuitSignal::Take() { return pending.exchange(false); }

}  // namespace engine::sdl
