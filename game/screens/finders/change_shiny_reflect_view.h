// A button's select look that switches its shine: with IsShowSelected the selected button shines, without
// it the unselected one does.
#pragma once

#include "platform/canvas/shiny_reflect.h"
#include "ui/base_select_view.h"

namespace Games {

class ChangeShinyReflectView : public Korvex::Core::UI::BaseSelectView {
 public:
  bool IsShowSelected = true;
  engine::Ref<engine::ShinyReflect> shinyReflect;

  void ChangeSelect(bool isSelected) override;
};

}  // namespace Games
