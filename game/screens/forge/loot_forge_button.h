// The loot chest's button. Its selected look says that the forge is busy: cards are pending or a forge
// runs.
#pragma once

#include "platform/scene/component.h"
#include "ui/custom_select_button.h"

namespace Games {

class LootForgeButton : public engine::Component {
 public:
  engine::Ref<Korvex::Core::UI::CustomSelectButton> myButton;

  Korvex::Core::UI::CustomSelectButton* MyButton() const { return myButton.Get(); }
};

}  // namespace Games
