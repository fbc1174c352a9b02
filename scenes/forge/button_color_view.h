// A select look for the kit's buttons: the face takes one colour while selected and another otherwise.
#pragma once

#include "scenes/kit/kit_button.h"
#include "ui/base_select_view.h"
#include "ui/custom_select_button.h"

namespace scenes::forge {

class ButtonColorView : public Korvex::Core::UI::BaseSelectView {
 public:
  engine::Ref<kit::KitButton> button;
  kit::ButtonColor selectedColor = kit::ButtonColor::Go;
  kit::ButtonColor deselectedColor = kit::ButtonColor::Neutral;

  void ChangeSelect(bool selected) override;
};

// Gives `button` a CustomSelectButton whose look is a ButtonColorView with the two colours.
Korvex::Core::UI::CustomSelectButton& SelectButton(kit::KitButton& button, kit::ButtonColor selected,
                                                   kit::ButtonColor deselected);

}  // namespace scenes::forge
