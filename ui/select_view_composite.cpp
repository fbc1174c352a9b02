#include "ui/select_view_composite.h"

namespace Korvex::Core::UI {

void SelectViewComposite::ChangeSelect(bool selected) {
  SetIsSelected(selected);
  for (size_t i = 0; i < views.size(); ++i)
    if (auto* look = dynamic_cast<ISelectView*>(views[i].Get())) look->ChangeSelect(selected);
}

}  // namespace Korvex::Core::UI
