// The game's registry of named scene objects, looked up by id. The coin sprays of the gem counter find
// their parent here. An object enabled later replaces an earlier one under the same id, and disabling the
// earlier one then leaves the later entry alone.
#pragma once

#include <map>

#include "platform/scene/object.h"
#include "platform/scene/rect_transform.h"

namespace Games {

enum class ObjectID { CurrencyHolder = 0 };

class ObjectFinder {
 public:
  // Stores `target` under `id`, replacing an earlier entry; an absent target is ignored.
  static void Register(ObjectID id, engine::Object* target);
  // Removes the entry of `id` only when it holds this same target.
  static void Unregister(ObjectID id, engine::Object* target);
  // The transform of the registered object, or null.
  static engine::Transform* GetObject(ObjectID id);
  // That transform when it is a canvas rectangle, or null.
  static engine::RectTransform* GetRect(ObjectID id);

  static std::map<ObjectID, engine::Ref<engine::Object>>& Objects();
};

}  // namespace Games
