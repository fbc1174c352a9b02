// A select look made of other looks: the change goes to each listed component that is a select look,
// in list order.
#pragma once

#include <vector>

#include "ui/base_select_view.h"

namespace Korvex::Core::UI {

class SelectViewComposite : public BaseSelectView {
 public:
  std::vector<engine::Ref<engine::Component>> views;

  void ChangeSelect(bool selected) override;
};

}  // namespace Korvex::Core::UI
