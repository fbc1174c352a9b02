// A button of a feature still to come: a press only shows the toast "Coming soon!!!".
#pragma once

#include "platform/canvas/button.h"

namespace Korvex::Core::UI {

class LockButton : public engine::Component {
 public:
  engine::Ref<engine::Button> myBtn;

 protected:
  void Start() override;
};

}  // namespace Korvex::Core::UI
