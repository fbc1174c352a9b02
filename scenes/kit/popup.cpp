#include "scenes/kit/popup.h"

#include "platform/animation/tweens.h"
#include "platform/canvas/image.h"
#include "platform/render/sprites.h"
#include "scenes/kit/kit_button.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/widgets.h"

namespace scenes::kit {

using engine::Object;

engine::CanvasGroup& Popup::Group() { return GetOrAdd<engine::CanvasGroup>(); }

void Popup::Open() {
  closing_ = false;
  fade_.Kill();
  Owner().SetActive(true);
  Owner().SetAsLastSibling();
  engine::CanvasGroup& group = Group();
  group.SetBlocksRaycasts(true);
  group.SetAlpha(0);
  fade_ = engine::Tweens::Fade(group, 1, kFadeTime);
}

void Popup::Close() {
  if (closing_ || !Owner().ActiveInHierarchy()) return;
  closing_ = true;
  fade_.Kill();
  engine::CanvasGroup& group = Group();
  group.SetBlocksRaycasts(false);
  fade_ = engine::Tweens::Fade(group, 0, kFadeTime).OnComplete([self = engine::Ref<Popup>(this)] {
    if (!self || !self->closing_) return;
    self->closing_ = false;
    self->Owner().SetActive(false);
    self->onClosed_.Dispatch();
  });
}

bool Popup::IsOpen() const { return Owner().ActiveInHierarchy() && !closing_; }

void Popup::SetCloseButton(engine::Button* button) {
  if (closeButton_) closeButton_->OnClick().Remove(this, &Popup::Close);
  closeButton_ = button;
  if (button) button->OnClick().Add(this, &Popup::Close);
}

Object& PopupPanel(Object& root, std::string_view title, Vec2 size) {
  root.Rect()->Stretch();
  root.GetOrAdd<engine::CanvasGroup>();
  auto& popup = root.GetOrAdd<Popup>();

  // Reaches past the safe area so that notches and rounded corners are dimmed too.
  Object& backdrop = Object::CreateUI("backdrop", &root);
  backdrop.Rect()->Stretch(-400, -400, -400, -400);
  backdrop.Add<engine::Image>().SetColor(palette::Backdrop);

  Object& panel = Panel(root, "panel", size);
  Object& bar = Inset(panel, "titleBar", TopBand(kTitleBarHeight, 14, 14));
  Label(bar, "title", title, Fill({110, 8, 110, 4}), 52);
  popup.SetCloseButton(&IconButton(panel, "closeButton", "glyph_close",
                                   Placement::At({1, 1}, {0.5f, 0.5f}, {-30, -30}).Size({104, 104}),
                                   ButtonColor::Danger));
  return panel;
}

}  // namespace scenes::kit
