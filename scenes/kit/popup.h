// A popup as the kit builds it: the popup's root holds a canvas group and this component; PopupPanel puts a
// dimmed backdrop that takes every tap under it, and on it a panel with a title bar and a close button.
//
//   Object& panel = PopupPanel(root, "New item", {820, 700});
//   PrimaryButton(panel, "equipButton", "Equip", Bottom(60));
#pragma once

#include <string_view>

#include "platform/animation/tween.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/signal.h"
#include "scenes/kit/placement.h"

namespace scenes::kit {

// Opens with the default fade and closes with it reversed: the popup blocks taps while it shows, lets them
// through as soon as it starts to close, and hides its object when the fade has ended.
class Popup : public engine::Component {
 public:
  static constexpr float kFadeTime = 0.25f;

  // Shows the popup in front of its siblings and fades it in; opening while it closes cancels the close.
  void Open();
  // Fades the popup out and then hides it; closing a hidden or closing popup does nothing.
  void Close();
  // Shown and not closing.
  bool IsOpen() const;
  // Raised once the popup has faded out and been hidden.
  engine::Signal<>& OnClosed() { return onClosed_; }

  engine::Button* CloseButton() const { return closeButton_.Get(); }
  // The button that closes the popup.
  void SetCloseButton(engine::Button* button);

 private:
  engine::CanvasGroup& Group();

  engine::Ref<engine::Button> closeButton_;
  engine::Tween fade_;
  bool closing_ = false;
  engine::Signal<> onClosed_;
};

inline constexpr float kTitleBarHeight = 120;

// Builds the popup's look on `root` (stretched over its parent): "backdrop", and "panel" of `size` in the
// middle with "titleBar" showing `title` and "closeButton" on its corner. Adds a Popup to the root if it has
// none and gives it the close button. Returns the panel; its content goes below the title bar, from Top(140).
engine::Object& PopupPanel(engine::Object& root, std::string_view title, Vec2 size);

}  // namespace scenes::kit
