// A device and a rasterizer that record what they are asked, for tests without a window.
#pragma once

#include <string>
#include <vector>

#include "platform/render/backend.h"

namespace engine::render {

// Draws nothing: calls that create, update, destroy or submit are logged in public fields for a
// test to compare. Textures and render targets take ids from one counter that starts at 1, so no
// two share an id and none gets 0, the id a window pass carries as its target.
class FakeDevice : public Device {
 public:
  struct Update {
    TextureId texture;
    int x, y, width, height;
  };

  TextureId CreateTexture(const Bitmap& bitmap) override {
    // Packs the size into one int, so 64 x 32 becomes 640032; it reads back unambiguously while
    // the height stays below 10000.
    created.push_back(bitmap.width * 10000 + bitmap.height);
    return next++;
  }
  void UpdateTexture(TextureId texture, int x, int y, const Bitmap& bitmap) override {
    updates.push_back({texture, x, y, bitmap.width, bitmap.height});
  }
  TextureId CreateRenderTarget(int width, int height) override {
    targets.push_back(width * 10000 + height);
    return next++;
  }
  void DestroyTexture(TextureId texture) override { destroyed.push_back(texture); }
  int Width() const override { return 800; }
  int Height() const override { return 600; }
  void Submit(const DrawList& list) override {
    // Only the latest submission is kept, while the other logs grow for the device's whole life.
    submitted.clear();
    for (const Pass& p : list.passes) submitted.push_back(p.target);
  }
  void Present() override { ++presents; }
  Bitmap ReadPixels() override { return {}; }

  TextureId next = 1;
  std::vector<int> created;  // width * 10000 + height
  std::vector<int> targets;
  std::vector<Update> updates;
  std::vector<TextureId> destroyed;
  std::vector<TextureId> submitted;  // pass targets in submission order
  int presents = 0;
};

// Fills every SVG with opaque red; a document that says "broken" fails.
class FakeRasterizer : public Rasterizer {
 public:
  Bitmap RasterizeSvg(std::string_view svg, int width, int height) override {
    // Logged before the failure check, so calls also counts documents that fail.
    calls.push_back(std::string(svg));
    // An empty bitmap is how failure is reported here.
    if (svg.find("broken") != std::string_view::npos) return {};
    Bitmap b;
    b.width = width;
    b.height = height;
    b.pixels.assign(static_cast<size_t>(width) * height, 0xFF0000FFu);
    return b;
  }
  Bitmap DecodeImage(std::string_view) override { return {}; }
  FontId OpenFont(const std::string&, int) override { return 0; }
  FontMetrics Metrics(FontId) override { return {}; }
  bool HasGlyph(FontId, char32_t) override { return false; }
  Glyph RenderGlyph(FontId, char32_t, int) override { return {}; }
  float Kerning(FontId, char32_t, char32_t) override { return 0; }

  std::vector<std::string> calls;
};

}  // namespace engine::render
