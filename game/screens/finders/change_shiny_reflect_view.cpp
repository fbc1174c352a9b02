/*
 * The shine is on when both flags agree, so false with false shines.
 */
#include "game/screens/finders/change_shiny_reflect_view.h"

namespace Games {

void ChangeShinyReflectView::ChangeSelect(bool isSelected) {
  SetIsSelected(isSelected);
  if (shinyReflect) shinyReflect->SetEnabled(isSelected == IsShowSelected);
}

}  // namespace Games
