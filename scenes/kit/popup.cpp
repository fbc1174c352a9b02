/*
 * Dresses an object that already holds a UIPopup: the backdrop is created first and the panel
 * after it, so the panel draws on top, and the close button is wired to that same popup. The
 * caller adds its own content to the returned panel.
 */
#include "scenes/kit/popup.h"

#include <stdexcept>
#include <string>

#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "scenes/kit/kit_button.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/widgets.h"
#include "ui/ui_popup.h"

namespace scenes::kit {

using engine::Object;
using Korvex::Core::UI::UIPopup;

Object& PopupPanel(Object& root, std::string_view title, Vec2 size) {
  auto* popup = root.Get<UIPopup<>>();
  if (!popup) throw std::logic_error("PopupPanel: " + root.Name() + " holds no popup");
  root.Rect()->Stretch();
  root.GetOrAdd<engine::CanvasGroup>();

  // Reaches past the safe area so that notches and rounded corners are dimmed too.
  Object& backdrop = Object::CreateUI("backdrop", &root);
  backdrop.Rect()->Stretch(-400, -400, -400, -400);
  backdrop.Add<engine::Image>().SetColor(palette::Backdrop);

  Object& panel = Panel(root, "panel", size);
  Object& bar = Inset(panel, "titleBar", TopBand(kTitleBarHeight, 14, 14));
  Label(bar, "title", title, Fill({110, 8, 110, 4}), 52);
  // The centre sits 30 in from the corner and half the size is 52, so the button overhangs the
  // panel by 22.
  KitButton& close =
      IconButton(panel, "closeButton", "glyph_close",
                 Placement::At({1, 1}, {0.5f, 0.5f}, {-30, -30}).Size({104, 104}), ButtonColor::Danger);
  // The handler holds a Ref and tests it, so a tap after the popup is gone does nothing.
  close.OnClick().Add(popup, [popup = engine::Ref<UIPopup<>>(popup)] {
    if (popup) popup->Close();
  });
  return panel;
}

}  // namespace scenes::kit
