// A rich text on the canvas, laid out in its rect: markup, font size, colour, alignment, wrapping,
// outline, fit to size and the sprite set of its inline icons (see TextBlock and RichText). It sizes
// layout groups by its preferred size and can be an input field's display.
#pragma once

#include "platform/canvas/graphic.h"
#include "platform/canvas/layout.h"
#include "platform/canvas/text_display.h"
#include "platform/render/text/text_block.h"

namespace engine {

class Text : public Graphic, public TextBlock, public ILayoutElement, public ITextDisplay {
 public:
  void Paint(CanvasPaint& paint) override;

  // The unwrapped width, and the height at the rect's width.
  Vec2 PreferredSize() const;
  LayoutSizes LayoutSize(int axis) const override;
  // The layout in the rect as it is now, in the rect's local space.
  const render::TextLayout& Layout() const;

  // What an input field shows is what was typed: the text turns rich text off and shows tags as written.
  void SetText(std::string_view utf8) override;
  float CaretX(int charIndex) override;

 protected:
  void LayoutChanged() override;
};

}  // namespace engine
