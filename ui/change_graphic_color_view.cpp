/*
 * Picks one colour for the state and gives it to each graphic present; a list of just one colour
 * is ignored.
 */
#include "ui/change_graphic_color_view.h"

namespace Korvex::Core::UI {

void ChangeGraphicColorView::ChangeSelect(bool selected) {
  SetIsSelected(selected);
  engine::Color color = imColors.size() >= 2 ? imColors[selected ? 0 : 1]
                        : selected           ? selectedColor
                                             : deselectedColor;
  for (auto& graphic : graphics)
    if (graphic) graphic->SetColor(color);
}

}  // namespace Korvex::Core::UI
