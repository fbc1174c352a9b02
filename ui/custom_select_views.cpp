/*
 * Stores the flag and fans it out to the looks, skipping references that are empty.
 */
#include "ui/custom_select_views.h"

#include "platform/scene/object.h"

namespace Korvex::Core::UI {

void CustomSelectViews::SetIsSelect(bool value) {
  isSelect_ = value;
  // The search runs only while the list is empty, so a look added to the object after it was
  // filled is not picked up.
  if (views.empty())
    for (BaseSelectView* look : Owner().GetAll<BaseSelectView>()) views.emplace_back(look);
  for (size_t i = 0; i < views.size(); ++i)
    if (BaseSelectView* look = views[i].Get()) look->ChangeSelect(value);
}

}  // namespace Korvex::Core::UI
