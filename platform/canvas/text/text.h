// A rich text on the canvas, laid out in its rect: markup, font size, colour, alignment, wrapping,
// outline, fit to size and the sprite set of its inline icons (see TextBlock and RichText).
#pragma once

#include "platform/canvas/graphic.h"
#include "platform/render/text/text_block.h"

namespace engine {

class Text : public Graphic, public TextBlock {
 public:
  void Paint(CanvasPaint& paint) override;

  // The unwrapped width, and the height at the rect's width; what layout groups size the text by.
  Vec2 PreferredSize() const;
  // The layout in the rect as it is now, in the rect's local space.
  const render::TextLayout& Layout() const;
};

}  // namespace engine
