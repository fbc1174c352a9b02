/*
 * Turns a button into a selectable one by adding a look, a list of looks and a CustomSelectButton
 * to the button's own object. SwitchButton and SelectButton each create and fill one look, then
 * pass it to SelectWithLook, which wires the list and the select button.
 */
#include "scenes/forge/button_color_view.h"

#include "platform/scene/object.h"
#include "ui/change_active_game_object.h"
#include "ui/custom_select_button.h"
#include "ui/custom_select_views.h"

namespace scenes::forge {

void ButtonColorView::ChangeSelect(bool selected) {
  SetIsSelected(selected);
  if (button) button->SetColor(selected ? selectedColor : deselectedColor);
}

Korvex::Core::UI::CustomSelectButton& SelectWithLook(engine::Button& button,
                                                     Korvex::Core::UI::BaseSelectView& look) {
  engine::Object& o = button.Owner();
  auto& views = o.Add<Korvex::Core::UI::CustomSelectViews>();
  views.views.push_back(&look);
  auto& select = o.Add<Korvex::Core::UI::CustomSelectButton>();
  select.btn = &button;
  select.view = &views;
  // The look has to be filled before this function is called: this call applies the deselected
  // state at once, so colours or objects set afterwards would not show until the next change.
  look.ChangeSelect(false);
  return select;
}

Korvex::Core::UI::CustomSelectButton& SwitchButton(engine::Button& button, engine::Object* shown,
                                                   engine::Object* hidden) {
  auto& look = button.Owner().Add<Korvex::Core::UI::ChangeActiveGameObject>();
  if (shown) look.activeObjects.push_back(shown);
  if (hidden) look.disableObjects.push_back(hidden);
  return SelectWithLook(button, look);
}

Korvex::Core::UI::CustomSelectButton& SelectButton(kit::KitButton& button, kit::ButtonColor selected,
                                                   kit::ButtonColor deselected) {
  auto& look = button.Owner().Add<ButtonColorView>();
  look.button = &button;
  look.selectedColor = selected;
  look.deselectedColor = deselected;
  return SelectWithLook(button, look);
}

}  // namespace scenes::forge
