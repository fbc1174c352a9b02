#include "ui/object_finder.h"

namespace Korvex::Core::UI {

void ObjectFinder::Awake() {
  MonoSingleton<ObjectFinder>::Awake();
  RebuildCache();
}

void ObjectFinder::RebuildCache() {
  _cachedObjects.clear();
  for (const ObjectType& entry : objects)
    if (entry.transform) _cachedObjects[entry.type] = entry.transform;
}

engine::Object* ObjectFinder::GetObject(ObjectID id) {
  auto cached = _cachedObjects.find(id);
  if (cached == _cachedObjects.end() || !cached->second) {
    // A holder placed or replaced after the finder's set-up is found by one rebuild.
    RebuildCache();
    cached = _cachedObjects.find(id);
  }
  return cached == _cachedObjects.end() ? nullptr : cached->second.Get();
}

}  // namespace Korvex::Core::UI
