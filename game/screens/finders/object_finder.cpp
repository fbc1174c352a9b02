/*
 * Maps each id to one object for lookup from elsewhere; registering an id again replaces its
 * object.
 */
#include "game/screens/finders/object_finder.h"

namespace Games {

std::map<ObjectID, engine::Ref<engine::Object>>& ObjectFinder::Objects() {
  static std::map<ObjectID, engine::Ref<engine::Object>> objects;
  return objects;
}

void ObjectFinder::Register(ObjectID id, engine::Object* target) {
  if (target) Objects()[id] = target;
}

void ObjectFinder::Unregister(ObjectID id, engine::Object* target) {
  auto found = Objects().find(id);
  // Erases only the caller's own entry: if A registers, B replaces it and A then unregisters, B
  // stays.
  if (found != Objects().end() && found->second.Get() == target) Objects().erase(found);
}

engine::Transform* ObjectFinder::GetObject(ObjectID id) {
  auto found = Objects().find(id);
  // An entry can outlast its object, so the reference is tested too.
  if (found == Objects().end() || !found->second) return nullptr;
  return &found->second->GetTransform();
}

engine::RectTransform* ObjectFinder::GetRect(ObjectID id) {
  engine::Transform* transform = GetObject(id);
  return transform ? transform->AsRect() : nullptr;
}

}  // namespace Games
