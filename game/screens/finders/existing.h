// The scene's instance of a singleton controller when one exists, registered or not yet set up, without
// making one on demand.
#pragma once

#include "platform/scene/world.h"

namespace Games {

template <typename T>
T* Existing() {
  return T::IsInitialized() ? T::Instance() : engine::World::FindFirst<T>();
}

}  // namespace Games
