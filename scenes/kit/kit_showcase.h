// The kit's showcase: a main screen laid out from kit widgets only, whose buttons do plain visible things
// (a counter counts, a toggle toggles, tabs select, popups open, stack and close, a toast says what was
// tapped). It is the scene the window opens on until the game's own scenes exist.
#pragma once

#include <string_view>

#include "platform/canvas/text/text.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "scenes/kit/kit_button.h"

namespace scenes::kit {

inline constexpr const char* kShowcaseScene = "Kit";

class KitShowcase : public engine::Component {
 public:
  int Bricks() const { return bricks_; }
  void AddBrick();
  bool AutoOn() const { return autoOn_; }
  void ToggleAuto();
  // Opens the item popup on one of the showcase's items.
  static void OpenItem(int index);

  engine::Ref<engine::Text> brickCount;
  engine::Ref<engine::Object> chest;
  engine::Ref<KitButton> autoButton;

 private:
  int bricks_ = 25;
  bool autoOn_ = false;
};

// Says `text` in the framework's toast, low on the screen between the popups' panels and the tab bar, so
// that it covers no popup's content.
void ShowToast(std::string_view text);

// Builds the showcase into the active scene.
void BuildKitShowcase();

}  // namespace scenes::kit
