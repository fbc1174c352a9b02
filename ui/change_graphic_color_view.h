// A select look that colours graphics: the first of `imColors` when selected and the second otherwise,
// or `selectedColor` and `deselectedColor` when fewer than two colours are given.
#pragma once

#include <vector>

#include "platform/canvas/graphic.h"
#include "ui/base_select_view.h"

namespace Korvex::Core::UI {

class ChangeGraphicColorView : public BaseSelectView {
 public:
  std::vector<engine::Ref<engine::Graphic>> graphics;
  std::vector<engine::Color> imColors;
  engine::Color selectedColor = engine::Color::White();
  engine::Color deselectedColor = engine::Color::White();

  void ChangeSelect(bool selected) override;
};

}  // namespace Korvex::Core::UI
