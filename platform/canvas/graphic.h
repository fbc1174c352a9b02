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

class Graphic : public Component {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float a) { color_.a = a; }
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }

  virtual void Paint(CanvasPaint& paint) = 0;
  // Whether a canvas point hits this graphic; by default its rectangle.
  virtual bool Hit(Vec2 canvasPoint) const;

 private:
  Color color_ = Color::White();
  bool raycastTarget_ = true;
};

}  // namespace engine
