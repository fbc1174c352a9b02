// The pointing mark of a tutorial; showing and hiding it switches the object it sits on.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Games::Scripts::Tutorial {

class TutorialUI : public engine::Component {
 public:
  engine::Ref<engine::Object> visualRoot;

  void Show();
  void Hide();
};

}  // namespace Games::Scripts::Tutorial
