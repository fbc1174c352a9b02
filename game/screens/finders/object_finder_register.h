// Registers its own object in the game's object finder under `objectId` while it is enabled.
#pragma once

#include "game/screens/finders/object_finder.h"
#include "platform/scene/component.h"

namespace Games {

class ObjectFinderRegister : public engine::Component {
 public:
  ObjectID objectId = ObjectID::CurrencyHolder;

 protected:
  void OnEnable() override { ObjectFinder::Register(objectId, &Owner()); }
  void OnDisable() override { ObjectFinder::Unregister(objectId, &Owner()); }
};

}  // namespace Games
