#include "core/mono_singleton_session.h"

#include "platform/scene/world.h"

namespace Korvex::Core {

namespace {
int sessionId = 0;
bool quitting = false;
engine::ListenerId quitListener = 0;
}  // namespace

int MonoSingletonSession::Id() { return sessionId; }

bool MonoSingletonSession::IsQuitting() { return quitting; }

void MonoSingletonSession::BeginSession() {
  ++sessionId;
  quitting = false;
  // Subscribed exactly once however many runs begin.
  if (quitListener) engine::World::Quitting().Remove(quitListener);
  quitListener = engine::World::Quitting().Add([] { OnQuitting(); });
}

void MonoSingletonSession::OnQuitting() { quitting = true; }

}  // namespace Korvex::Core
