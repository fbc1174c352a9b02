/*
 * Changes canvas elements in place and keeps no state of its own, so the calls can be made in any
 * order. Most setters read the current value first and replace only the part they are asked for,
 * such as one axis or the colour without its alpha. The edge setters work out how far an edge has
 * to move and spread that shift over the size and the anchored position.
 */
#include "core/ui_extension.h"

#include <algorithm>

#include "core/mono_extension.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/image.h"
#include "platform/canvas/scroll_rect.h"
#include "platform/scene/object.h"

namespace Korvex::Core {

void UIExtension::SetAnchor(engine::Graphic& graphic, engine::Vec2 position) {
  if (engine::RectTransform* rect = graphic.Rect()) rect->SetAnchoredPosition(position);
}

void UIExtension::ChangeAlpha(engine::Graphic& graphic, float alpha) { graphic.SetAlpha(alpha); }

void UIExtension::ChangeColor(engine::Graphic& graphic, engine::Color color, bool keepAlpha) {
  if (keepAlpha) color.a = graphic.Alpha();
  graphic.SetColor(color);
}

void UIExtension::ChangeAnchorX(engine::RectTransform& rect, float x) { rect.SetAnchoredX(x); }

void UIExtension::ChangeAnchorY(engine::RectTransform& rect, float y) { rect.SetAnchoredY(y); }

void UIExtension::ChangeSizeX(engine::RectTransform& rect, float x) {
  rect.SetSizeDelta({x, rect.SizeDelta().y});
}

void UIExtension::ChangeSizeY(engine::RectTransform& rect, float y) {
  rect.SetSizeDelta({rect.SizeDelta().x, y});
}

// The lower-left offset is anchoredPosition - sizeDelta * pivot, the upper-right one
// anchoredPosition + sizeDelta * (1 - pivot); moving one edge changes the size and shifts the pivot point.
void UIExtension::SetLeft(engine::RectTransform& rect, float left) {
  engine::Vec2 pivot = rect.Pivot();
  float offsetMin = rect.AnchoredPosition().x - rect.SizeDelta().x * pivot.x;
  // With pivot 0.5, position 0 and width 100 the left edge is at -50. For `left` = -30 the shift
  // is 20, so the width becomes 80 and the position 10: the left edge is now at -30 and the right
  // one still at 50.
  float shift = left - offsetMin;
  rect.SetSizeDelta({rect.SizeDelta().x - shift, rect.SizeDelta().y});
  rect.SetAnchoredX(rect.AnchoredPosition().x + shift * (1 - pivot.x));
}

void UIExtension::SetRight(engine::RectTransform& rect, float right) {
  engine::Vec2 pivot = rect.Pivot();
  float offsetMax = rect.AnchoredPosition().x + rect.SizeDelta().x * (1 - pivot.x);
  // `right` counts inward, hence the minus sign. With the same rectangle and `right` = 10 the
  // right edge goes from 50 to -10: the shift is -60, the width 40 and the position -30, and the
  // left edge stays at -50.
  float shift = -right - offsetMax;
  rect.SetSizeDelta({rect.SizeDelta().x + shift, rect.SizeDelta().y});
  rect.SetAnchoredX(rect.AnchoredPosition().x + shift * pivot.x);
}

void UIExtension::SetFullStretch(engine::RectTransform& rect) {
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetSizeDelta({0, 0});
  rect.SetAnchoredPosition({0, 0});
}

void UIExtension::SetAnchorCenter(engine::RectTransform& rect) {
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.SetPivot({0.5f, 0.5f});
}

void UIExtension::SetScaleByViewSize(engine::Image& image, const engine::render::Sprite* sprite,
                                     float viewSize) {
  MonoExtension::Show(image);
  image.SetSprite(sprite);
  image.SetNativeSize();
  // The sprite's own pixels: a sprite is a part of a shared atlas page, whose size says nothing of it.
  float longer = sprite ? std::max(sprite->size.x, sprite->size.y) : 0;
  // A 64 x 128 sprite with a `viewSize` of 96 gets the scale 0.75. Without a sprite, or with one
  // of no size, the previous scale stays, which also avoids a division by zero.
  if (longer > 0) image.GetTransform().SetLocalScale(viewSize / longer);
}

void UIExtension::SetNativeSizeWithMaxWidth(engine::Image& image, float maxWidth) {
  image.SetNativeSize();
  engine::RectTransform* rect = image.Rect();
  if (!rect) return;
  engine::Vec2 size = rect->Size();
  // An image of 400 x 200 with a `maxWidth` of 300 becomes 300 x 150; a narrower one is not
  // enlarged.
  if (size.x > maxWidth) rect->SetSize({maxWidth, maxWidth / size.x * size.y});
}

void UIExtension::SetRaycastable(engine::Object& object, bool enabled) {
  // Inactive graphics are skipped and keep their flag, so one that is activated later may need
  // another call.
  for (engine::Graphic* graphic : object.GetAllInChildren<engine::Graphic>(false))
    graphic->SetRaycastTarget(enabled);
}

void UIExtension::ScrollToTop(engine::ScrollRect& scroll) { scroll.SetNormalizedPosition({0, 1}); }

void UIExtension::ScrollToBottom(engine::ScrollRect& scroll) { scroll.SetNormalizedPosition({0, 0}); }

void UIExtension::OnClick(engine::Button& button, std::function<void()> action) {
  // Removes the listeners added elsewhere too, so repeated calls do not stack actions.
  button.OnClick().Clear();
  button.OnClick().Add(std::move(action));
}

bool UIExtension::IsPointInside(const engine::RectTransform& rect, engine::Vec2 screenPoint) {
  engine::Vec2 local;
  // `local` is read only after the conversion has succeeded.
  return engine::Canvas::ScreenToLocal(rect, screenPoint, local) && rect.LocalRect().Contains(local);
}

void UIExtension::RotateTarget(engine::RectTransform& rect, const engine::Transform* target, float speed) {
  if (!target) return;
  const engine::Vec3 d = target->Position() - rect.Position();
  rect.SetRotation(MonoExtension::TurnStep(rect.Rotation(), MonoExtension::Heading(engine::Vec2(d)), speed));
}

}  // namespace Korvex::Core
