#include "scenes/forge/button_color_view.h"

#include "ui/custom_select_button.h"
#include "ui/custom_select_views.h"

namespace scenes::forge {

void ButtonColorView::ChangeSelect(bool selected) {
  SetIsSelected(selected);
  if (button) button->SetColor(selected ? selectedColor : deselectedColor);
}

Korvex::Core::UI::CustomSelectButton& SelectButton(kit::KitButton& button, kit::ButtonColor selected,
                                                   kit::ButtonColor deselected) {
  engine::Object& o = button.Owner();
  auto& look = o.Add<ButtonColorView>();
  look.button = &button;
  look.selectedColor = selected;
  look.deselectedColor = deselected;
  auto& views = o.Add<Korvex::Core::UI::CustomSelectViews>();
  views.views.push_back(&look);
  auto& select = o.Add<Korvex::Core::UI::CustomSelectButton>();
  select.btn = &button;
  select.view = &views;
  look.ChangeSelect(false);
  return select;
}

}  // namespace scenes::forge
