/*
 * Turns presses of `btn` into `onClick` and hands the selected flag to `view`. The press listener
 * is held only between OnEnable and OnDisable, while SetIsSelect does not depend on either.
 */
#include "ui/custom_select_button.h"

#include "platform/scene/object.h"

namespace Korvex::Core::UI {

void CustomSelectButton::FillUnsetReferences() {
  if (!view) view = Owner().GetInChildren<CustomSelectViews>(true);
  if (!btn) btn = Owner().GetInChildren<engine::Button>(true);
}

void CustomSelectButton::OnEnable() {
  FillUnsetReferences();
  if (engine::Button* button = btn.Get()) button->OnClick().Add(this, &CustomSelectButton::RaiseClick);
}

void CustomSelectButton::OnDisable() {
  if (engine::Button* button = btn.Get()) button->OnClick().Remove(this, &CustomSelectButton::RaiseClick);
}

void CustomSelectButton::SetIsSelect(bool value) {
  _isSelect = value;
  // A group can select its default button before OnEnable has run here, so the references are
  // looked up at this point too.
  FillUnsetReferences();
  if (CustomSelectViews* looks = view.Get()) looks->SetIsSelect(value);
}

}  // namespace Korvex::Core::UI
