// Base of everything drawn on the canvas. A canvas paints its graphics in hierarchy order, so a later
// sibling covers an earlier one; pointer input goes to the top-most graphic that is a raycast target.
#pragma once

#include "platform/base/math.h"
#include "platform/render/painter.h"
#include "platform/scene/component.h"

namespace engine {

// What a graphic is given to paint with: the painter, already mapping canvas units to device pixels,
// and the alpha inherited from canvas groups above it.
struct CanvasPaint {
  render::Painter& painter;
  float alpha = 1;
};

// The components the canvas looks at while it walks its tree; the kind spares the walk a cast per kind.
class CanvasElement : public Component {
 public:
  enum class Kind : uint8_t { Graphic, Group, Mask };
  Kind ElementKind() const { return kind_; }

 protected:
  explicit CanvasElement(Kind kind) : kind_(kind) {}

 private:
  Kind kind_;
};

class Graphic : public CanvasElement {
 public:
  Graphic() : CanvasElement(Kind::Graphic) {}

  Color GetColor() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float a) { color_.a = a; }
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }
  // A colour the graphic's own colour is multiplied by when painted; selectables tint with it, so that
  // code setting the colour and a button's pressed look do not overwrite each other.
  Color Tint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }
  // The colour to paint with: colour times tint, with the alpha of the canvas groups above.
  Color PaintColor(const CanvasPaint& paint) const {
    Color c = color_ * tint_;
    c.a *= paint.alpha;
    return c;
  }

  virtual void Paint(CanvasPaint& paint) = 0;
  // Whether a canvas point hits this graphic; by default its rectangle.
  virtual bool Hit(Vec2 canvasPoint) const;

 private:
  Color color_ = Color::White();
  Color tint_ = Color::White();
  bool raycastTarget_ = true;
};

}  // namespace engine
