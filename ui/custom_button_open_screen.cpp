/*
 * Ties a button to a screen class in both directions: a press opens the class, and a change of the
 * current screen sets the selected look. Both listeners are held from OnEnable to OnDisable, and
 * the static list tracks the enabled instances so that RefreshAllSelectStates can reach them.
 */
#include "ui/custom_button_open_screen.h"

#include <algorithm>
#include <typeinfo>

#include "platform/scene/object.h"

namespace Korvex::Core::UI {

bool CustomButtonOpenScreen::Names(const UIScreen<>* screen) {
  // A name that resolves to no class matches no screen. Full type names are compared, so a screen
  // derived from the named class does not count.
  const engine::ClassInfo* type = ScreenTypeCache.Resolve(screenTypeName);
  return type && screen && engine::FullTypeName(typeid(*screen)) == type->fullName;
}

void CustomButtonOpenScreen::OnEnable() {
  if (!_selectButton) _selectButton = Get<CustomSelectButton>();
  if (!btn) btn = Owner().GetInChildren<engine::Button>(true);
  AllInstances.emplace_back(this);
  if (engine::Button* button = btn.Get()) button->OnClick().Add(this, &CustomButtonOpenScreen::Open);
  UIScreen<>::OnCurrentScreenChanged().Add(this, &CustomButtonOpenScreen::OnCurrentScreenChanged);
  // Takes the state from the screen already current instead of waiting for the next change; with
  // no current screen the look stays as it was.
  if (CustomSelectButton* select = _selectButton.Get())
    if (UIScreen<>* current = UIScreen<>::currentScreen()) select->SetIsSelect(Names(current));
}

void CustomButtonOpenScreen::OnDisable() {
  auto it = std::find(AllInstances.begin(), AllInstances.end(), engine::Ref<CustomButtonOpenScreen>(this));
  if (it != AllInstances.end()) AllInstances.erase(it);
  if (engine::Button* button = btn.Get()) button->OnClick().Remove(this, &CustomButtonOpenScreen::Open);
  UIScreen<>::OnCurrentScreenChanged().Remove(this, &CustomButtonOpenScreen::OnCurrentScreenChanged);
}

void CustomButtonOpenScreen::Open() {
  if (const engine::ClassInfo* type = ScreenTypeCache.Resolve(screenTypeName))
    UIScreen<>::OpenScreenByTypeAsync(type, rememberInHistory);
}

void CustomButtonOpenScreen::OnCurrentScreenChanged(UIScreen<>* screen) {
  if (CustomSelectButton* select = _selectButton.Get()) select->SetIsSelect(Names(screen));
}

void CustomButtonOpenScreen::RefreshAllSelectStates() {
  UIScreen<>* current = UIScreen<>::currentScreen();
  // With no current screen the looks are left alone, whereas OnCurrentScreenChanged with a null
  // screen clears the selection.
  if (!current) return;
  for (auto& instance : AllInstances)
    if (instance)
      if (CustomSelectButton* select = instance->_selectButton.Get())
        select->SetIsSelect(instance->Names(current));
}

}  // namespace Korvex::Core::UI
