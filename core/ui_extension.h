// Small operations on canvas elements: anchored positions, sizes, offsets, stretching, colours and
// whether graphics take pointer hits.
#pragma once

#include <functional>

#include "platform/base/math.h"

namespace engine {
class Button;
class Graphic;
class Image;
class Object;
class RectTransform;
class ScrollRect;
class Transform;
namespace render {
struct Sprite;
}
}  // namespace engine

namespace Korvex::Core {

class UIExtension {
 public:
  // The anchored position of the graphic's rect transform.
  static void SetAnchor(engine::Graphic& graphic, engine::Vec2 position);
  static void ChangeAlpha(engine::Graphic& graphic, float alpha);
  // With `keepAlpha` the graphic's current alpha replaces the colour's.
  static void ChangeColor(engine::Graphic& graphic, engine::Color color, bool keepAlpha = true);

  static void ChangeAnchorX(engine::RectTransform& rect, float x);
  static void ChangeAnchorY(engine::RectTransform& rect, float y);
  // Replace one axis of the size delta.
  static void ChangeSizeX(engine::RectTransform& rect, float x);
  static void ChangeSizeY(engine::RectTransform& rect, float y);
  // Move the left edge to `left` from its anchors, keeping the right edge where it is.
  static void SetLeft(engine::RectTransform& rect, float left);
  // Move the right edge to `right` inside its anchors, keeping the left edge where it is.
  static void SetRight(engine::RectTransform& rect, float right);
  // Anchors (0, 0) to (1, 1), no size delta, anchored at the origin.
  static void SetFullStretch(engine::RectTransform& rect);
  static void SetAnchorCenter(engine::RectTransform& rect);

  // Shows the image with the sprite at its native size, scaled uniformly so that the sprite's longer side
  // spans `viewSize` canvas units.
  static void SetScaleByViewSize(engine::Image& image, const engine::render::Sprite* sprite, float viewSize);
  // The native size, shrunk to `maxWidth` with its aspect kept when it is wider.
  static void SetNativeSizeWithMaxWidth(engine::Image& image, float maxWidth);
  // Sets the pointer-hit flag of every active graphic of the object and its descendants.
  static void SetRaycastable(engine::Object& object, bool enabled);

  static void ScrollToTop(engine::ScrollRect& scroll);
  static void ScrollToBottom(engine::ScrollRect& scroll);
  // Makes `action` the button's one click listener.
  static void OnClick(engine::Button& button, std::function<void()> action);
  // Whether a window point lies inside the rectangle, through its canvas.
  static bool IsPointInside(const engine::RectTransform& rect, engine::Vec2 screenPoint);
  // MonoExtension::RotateTarget's turn, which here also turns toward heading 0 when the target stands on
  // the element's own position; nothing for a missing target.
  static void RotateTarget(engine::RectTransform& rect, const engine::Transform* target, float speed);
};

}  // namespace Korvex::Core
