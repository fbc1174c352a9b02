// Clips everything below it to its rectangle (axis-aligned in canvas space): descendants are painted
// inside it only, and the pointer reaches them only inside it.
#pragma once

#include "platform/canvas/graphic.h"

namespace engine {

class RectMask : public CanvasElement {
 public:
  RectMask() : CanvasElement(Kind::Mask) {}

  // The clip rectangle in canvas units; empty without a rect transform.
  engine::Rect ClipRect() const;
};

}  // namespace engine
