// Where a widget sits in its parent, written the way a layout is described: `Top(140)`, `Bottom(60)`,
// `Center()`, `Fill(24)`, `TopRight({20, 20}).Size({96, 96})`. Along an axis a placement either pins the
// widget to a point of the parent (then the widget has a size, its own default unless given) or stretches
// it between two anchors with insets.
#pragma once

#include <optional>

#include "platform/base/math.h"
#include "platform/scene/rect_transform.h"

namespace scenes::kit {

using engine::Vec2;

// Distances in from the parent's edges, in the order RectTransform::Stretch takes them.
struct Insets {
  float left = 0, bottom = 0, right = 0, top = 0;

  static Insets All(float d) { return {d, d, d, d}; }
  static Insets Sides(float horizontal, float vertical) {
    return {horizontal, vertical, horizontal, vertical};
  }
};

class Placement {
 public:
  // The widget's `pivot` point (fractions of its own rect) sits on the parent's `anchor` point, moved by
  // `offset` canvas units.
  static Placement At(Vec2 anchor, Vec2 pivot, Vec2 offset = {0, 0});
  // Between two anchor points of the parent, inset on each side.
  static Placement Between(Vec2 anchorMin, Vec2 anchorMax, Insets insets = {});

  // The size along the pinned axes (a stretched axis ignores it).
  Placement& Size(Vec2 size);
  Placement& Width(float width);
  Placement& Height(float height);
  Placement& Move(Vec2 by);
  // The widget's own point that the placement positions (fractions of its rect).
  Placement& Pivot(Vec2 pivot);

  // The size it gives along each pinned axis, or `fallback` where it gives none.
  Vec2 SizeOr(Vec2 fallback) const;
  bool Stretches(int axis) const { return anchorMin_[axis] != anchorMax_[axis]; }
  // Places `rect`; `defaultSize` is the widget's own size, used where the placement gives none.
  void Apply(engine::RectTransform& rect, Vec2 defaultSize) const;

 private:
  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 offset_{0, 0};
  Insets insets_;
  std::optional<float> width_, height_;
};

// Centred, moved by `offset`.
Placement Center(Vec2 offset = {0, 0});
// Centred on an edge, `margin` in from it.
Placement Top(float margin = 0);
Placement Bottom(float margin = 0);
Placement Left(float margin = 0);
Placement Right(float margin = 0);
// In a corner, `margin` in from both edges (x from the side, y from the top or bottom).
Placement TopLeft(Vec2 margin = {0, 0});
Placement TopRight(Vec2 margin = {0, 0});
Placement BottomLeft(Vec2 margin = {0, 0});
Placement BottomRight(Vec2 margin = {0, 0});
// Over the whole parent, inset.
Placement Fill(Insets insets = {});
Placement Fill(float inset);
// Full-width bands `height` tall along the top or bottom edge, `margin` in from it, inset at the sides.
Placement TopBand(float height, float margin = 0, float sides = 0);
Placement BottomBand(float height, float margin = 0, float sides = 0);

}  // namespace scenes::kit
