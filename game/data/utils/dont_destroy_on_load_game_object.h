// Keeps its scene object alive across the loading of other scenes.
#pragma once

#include "platform/scene/component.h"

namespace Games {

class DontDestroyOnLoadGameObject : public engine::Component {
 protected:
  void Awake() override;
};

}  // namespace Games
