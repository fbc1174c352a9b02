// Select looks for the forge's buttons: a kit button's face takes one colour while selected and another
// otherwise, or objects switch on and off.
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

// Gives `button`'s object a CustomSelectButton whose only look is `look`, shown deselected.
Korvex::Core::UI::CustomSelectButton& SelectWithLook(engine::Button& button,
                                                     Korvex::Core::UI::BaseSelectView& look);
// A CustomSelectButton whose look shows `shown` while selected and `hidden` otherwise (either may be null).
Korvex::Core::UI::CustomSelectButton& SwitchButton(engine::Button& button, engine::Object* shown,
                                                   engine::Object* hidden);
// A CustomSelectButton whose look is a ButtonColorView with the two colours.
Korvex::Core::UI::CustomSelectButton& SelectButton(kit::KitButton& button, kit::ButtonColor selected,
                                                   kit::ButtonColor deselected);

}  // namespace scenes::forge
