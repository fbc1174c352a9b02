/*
 * Converts a layout into textured quads and draws them. Build walks the placed glyphs, asks the
 * font for each at a stepped pixel size, and scales the bitmap's measures back to layout units. It
 * stores only the layer and any tagged colour in a quad; Paint resolves the final colour through
 * ColorOf, so one mesh serves any fill, outline colour or fade.
 */
#include "platform/render/text/text_mesh.h"

#include <algorithm>

#include "platform/base/numbers.h"

namespace engine::render {

namespace {

void Corners(Rect r, Vec2 out[4]) {
  out[0] = {r.x, r.y};
  out[1] = {r.x, r.YMax()};
  out[2] = {r.XMax(), r.YMax()};
  out[3] = {r.XMax(), r.y};
}

}  // namespace

int TextMesh::PixelSize(float pixels) {
  // The small deduction keeps float noise from costing a step: 36.005 stays 36 instead of becoming
  // 40. Likewise 65 gives 72 and 130 gives 144.
  int p = CeilToInt(pixels - 0.01f);
  if (p <= 8) return 8;
  int step = p <= 64 ? 4 : p <= 128 ? 8 : 16;
  return std::min(512, (p + step - 1) / step * step);
}

TextMesh TextMesh::Build(const TextLayout& layout, Font* font, float pixelsPerUnit, float outline,
                         std::span<const Sprite* const> sprites) {
  TextMesh mesh;
  // Written as a negation so that NaN is turned away too.
  if (!(pixelsPerUnit > 0)) return mesh;
  std::vector<Quad> outlines, fills, icons;
  for (const PlacedGlyph& glyph : layout.Glyphs()) {
    if (glyph.sprite >= 0) {
      const Sprite* sprite =
          glyph.sprite < static_cast<int>(sprites.size()) ? sprites[glyph.sprite] : nullptr;
      if (!sprite) continue;
      Quad quad;
      quad.texture = sprite->texture;
      quad.uv = sprite->uv;
      quad.layer = Layer::Sprite;
      Corners(glyph.rect, quad.corners);
      icons.push_back(quad);
      continue;
    }
    if (!font || glyph.size <= 0) continue;
    int pixelSize = PixelSize(glyph.size * pixelsPerUnit);
    // Size 10 at 3.3 pixels per unit covers 33 pixels and is rendered at 36, so a bitmap pixel is
    // 10 / 36 units and the quad keeps its laid-out size.
    float unitsPerPixel = glyph.size / static_cast<float>(pixelSize);
    // At least one pixel, so a thin outline does not vanish when the text is small on the target.
    int outlinePixels = outline > 0 ? std::max(1, RoundToInt(outline / unitsPerPixel)) : 0;
    auto add = [&](const AtlasGlyph& g, Layer layer, std::vector<Quad>& into) {
      if (!g.page) return;
      Quad quad;
      quad.texture = g.page->Texture();
      quad.uv = g.uv;
      quad.layer = layer;
      quad.hasColor = glyph.hasColor;
      quad.color = glyph.color;
      float w = static_cast<float>(g.width) * unitsPerPixel;
      float h = static_cast<float>(g.height) * unitsPerPixel;
      float left = glyph.pen.x + g.bearingX * unitsPerPixel;
      float top = glyph.pen.y + g.bearingY * unitsPerPixel;
      Corners({left, top - h, w, h}, quad.corners);
      into.push_back(quad);
    };
    if (outlinePixels > 0) add(font->Glyph(glyph.code, pixelSize, outlinePixels), Layer::Outline, outlines);
    add(font->Glyph(glyph.code, pixelSize, 0), Layer::Fill, fills);
  }
  mesh.quads_.reserve(outlines.size() + fills.size() + icons.size());
  for (auto* part : {&outlines, &fills, &icons})
    mesh.quads_.insert(mesh.quads_.end(), part->begin(), part->end());
  return mesh;
}

void TextMesh::Paint(Painter& painter, Color fill, Color outline, float alpha) const {
  // Every layer's alpha carries this product, so at zero the outlines and sprites would be
  // invisible as well.
  if (fill.a * alpha <= 0) return;
  for (const Quad& quad : quads_)
    painter.Quad(quad.texture, quad.corners, quad.uv, ColorOf(quad, fill, outline, alpha));
}

Color TextMesh::ColorOf(const Quad& quad, Color fill, Color outline, float alpha) {
  // A fill alpha of 0.5 and an alpha of 0.5 bring an outline of alpha 0.8 down to 0.2.
  float fade = fill.a * alpha;
  switch (quad.layer) {
    case Layer::Outline: return outline.WithAlpha(outline.a * fade);
    case Layer::Sprite: return Color::White().WithAlpha(fade);
    case Layer::Fill: break;
  }
  return quad.hasColor ? quad.color.WithAlpha(quad.color.a * fade) : fill.WithAlpha(fade);
}

}  // namespace engine::render
