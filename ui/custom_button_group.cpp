/*
 * Keeps one choice among a list of buttons. Awake settles the list and applies the default choice
 * without a signal; while the group is enabled, a press on a button comes back as SetSelected with
 * that button's position, which updates the flags and then signals.
 */
#include "ui/custom_button_group.h"

#include "platform/scene/object.h"

namespace Korvex::Core::UI {

namespace {
// Active by itself and through every parent up to `root`; the hierarchy flags may still be settling while
// the set-up of an activation runs.
bool ActiveUnder(const engine::Object& object, const engine::Object& root) {
  for (const engine::Object* o = &object; o; o = o->Parent()) {
    if (!o->ActiveSelf()) return false;
    // The root's own flag is tested before the walk stops but its parents' are not, so a group
    // under an inactive parent still finds its buttons.
    if (o == &root) break;
  }
  return true;
}
}  // namespace

void CustomButtonGroup::Awake() {
  if (buttons.empty())
    for (CustomSelectButton* button : Owner().GetAllInChildren<CustomSelectButton>(true))
      if (ActiveUnder(button->Owner(), Owner())) buttons.emplace_back(button);
  if (defaultSelectedIndex >= 0) SetSelected(defaultSelectedIndex, false);
}

void CustomButtonGroup::OnEnable() {
  for (size_t i = 0; i < buttons.size(); ++i) {
    CustomSelectButton* button = buttons[i].Get();
    if (!button) continue;
    // The listener holds the position, not the button, so the order of `buttons` must not change
    // while the group is enabled.
    const int index = static_cast<int>(i);
    engine::ListenerId id = button->onClick.Add(this, [this, index] { SetSelected(index, true); });
    clickListeners_.emplace_back(button, id);
  }
}

void CustomButtonGroup::OnDisable() {
  for (auto& [button, id] : clickListeners_)
    if (button) button->onClick.Remove(id);
  clickListeners_.clear();
}

void CustomButtonGroup::SetSelected(int index, bool notify) {
  if (buttons.empty() || index < 0 || index >= static_cast<int>(buttons.size()) ||
      index == _currentSelectedIndex)
    return;
  // Stored before the listeners run, so one that reads SelectedIndex gets the new value, and one
  // that selects the same index again stops at the check above.
  _currentSelectedIndex = index;
  for (size_t i = 0; i < buttons.size(); ++i)
    if (CustomSelectButton* button = buttons[i].Get()) button->SetIsSelect(static_cast<int>(i) == index);
  if (notify) _onChangeSelectButton.Dispatch(index);
}

}  // namespace Korvex::Core::UI
