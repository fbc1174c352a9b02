// The framework's holder lookup: the parents of popup and screen instances, placed in the scene by id.
#pragma once

#include <map>
#include <vector>

#include "core/mono_singleton.h"

namespace Korvex::Core::UI {

enum class ObjectID { PopupHolder = 0, ScreenHolder = 1 };

struct ObjectType {
  ObjectID type = ObjectID::PopupHolder;
  engine::Ref<engine::Object> transform;
};

class ObjectFinder : public MonoSingleton<ObjectFinder> {
 public:
  std::vector<ObjectType> objects;

  // The holder registered for `id` (a later entry of `objects` wins), or null.
  engine::Object* GetObject(ObjectID id);

 protected:
  void Awake() override;

 private:
  void RebuildCache();

  std::map<ObjectID, engine::Ref<engine::Object>> _cachedObjects;
};

}  // namespace Korvex::Core::UI
