// The quads of a laid-out text: outlines first, then the glyphs, then the inline sprites, so that no
// outline covers a neighbouring letter. Glyphs are rendered at the pixel size the text covers on the
// target, rounded up to a few steps so that the glyph cache stays small.
#pragma once

#include <span>
#include <vector>

#include "platform/base/math.h"
#include "platform/render/painter.h"
#include "platform/render/sprite.h"
#include "platform/render/text/font.h"
#include "platform/render/text/text_layout.h"

namespace engine::render {

class TextMesh {
 public:
  // The pixel size glyphs of `pixels` on the target are rendered at: 8 at least, then rounded up to
  // steps of 4 up to 64, of 8 up to 128 and of 16 up to 512, the largest.
  static int PixelSize(float pixels);

  enum class Layer : uint8_t { Outline, Fill, Sprite };
  struct Quad {
    TextureId texture = 0;
    Vec2 corners[4];  // bottom left, top left, top right, bottom right, in the layout's units
    Rect uv;
    Layer layer = Layer::Fill;
    bool hasColor = false;  // a fill with its own colour from a colour tag
    Color color;
  };

  // `pixelsPerUnit` is the target's pixels per layout unit; `outline` is in layout units (0: none).
  static TextMesh Build(const TextLayout& layout, Font* font, float pixelsPerUnit, float outline,
                        std::span<const Sprite* const> sprites);

  // Draws with the painter's current transform mapping layout units to pixels. Fills without a colour
  // of their own take `fill`; every alpha is multiplied by `fill`'s and by `alpha`.
  void Paint(Painter& painter, Color fill, Color outline, float alpha) const;
  // The colour a quad is drawn in: the outline's, white for a sprite, or the fill's unless it has its own.
  static Color ColorOf(const Quad& quad, Color fill, Color outline, float alpha);

  const std::vector<Quad>& Quads() const { return quads_; }

 private:
  std::vector<Quad> quads_;
};

}  // namespace engine::render
