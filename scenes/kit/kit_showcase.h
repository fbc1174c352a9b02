// The kit's showcase: a main screen laid out from kit widgets only, whose buttons do plain visible things
// (a counter counts, a toggle toggles, tabs select, popups open and close, a toast says what was tapped).
// It is the scene the window opens on until the game's own scenes exist.
#pragma once

#include <string_view>

#include "platform/animation/tween.h"
#include "platform/canvas/text/text.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "scenes/kit/item_slot.h"
#include "scenes/kit/kit_button.h"
#include "scenes/kit/popup.h"

namespace scenes::kit {

inline constexpr const char* kShowcaseScene = "Kit";

class KitShowcase : public engine::Component {
 public:
  // A short line that rises into view over the screen and fades away.
  void ShowToast(std::string_view text);
  int Bricks() const { return bricks_; }
  void AddBrick();
  bool AutoOn() const { return autoOn_; }
  void ToggleAuto();
  // Opens the item popup on one of the showcase's items.
  void OpenItem(int index);

  engine::Ref<engine::Text> brickCount;
  engine::Ref<engine::Object> chest;
  engine::Ref<KitButton> autoButton;
  engine::Ref<Popup> itemPopup;
  engine::Ref<ItemSlot> itemPopupSlot;
  engine::Ref<engine::Text> itemPopupTitle;
  engine::Ref<engine::Text> itemPopupInfo;
  engine::Ref<Popup> passPopup;
  engine::Ref<engine::Object> toast;
  engine::Ref<engine::Text> toastText;

 private:
  int bricks_ = 25;
  bool autoOn_ = false;
  engine::Sequence toastSequence_;
};

// Builds the showcase into the active scene.
void BuildKitShowcase();

}  // namespace scenes::kit
