// What drawing needs from the machine: pixels for art and glyphs, and a device that takes a draw list.
// platform/sdl implements both; without a window only the rasterizer is present.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"

namespace engine::render {

// RGBA8, rows top to bottom, straight alpha.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // 0xAABBGGRR, i.e. bytes R, G, B, A in memory

  bool Empty() const { return width <= 0 || height <= 0; }
};

struct FontMetrics {
  float ascent = 0;   // pixels above the baseline
  float descent = 0;  // pixels below the baseline, positive
  float lineHeight = 0;
};

struct Glyph {
  Bitmap bitmap;       // coverage in alpha, white colour; empty for white space
  float advance = 0;   // pixels to the next pen position
  float bearingX = 0;  // pen to the bitmap's left edge
  float bearingY = 0;  // baseline to the bitmap's top edge, up positive
};

using FontId = uint32_t;

class Rasterizer {
 public:
  virtual ~Rasterizer() = default;
  // Renders an SVG document into a width x height bitmap, scaled to fit. Empty on failure.
  virtual Bitmap RasterizeSvg(std::string_view svg, int width, int height) = 0;
  // Decodes a PNG (or any format the backend reads). Empty on failure.
  virtual Bitmap DecodeImage(std::string_view bytes) = 0;
  // Opens a font file at a pixel size; 0 on failure.
  virtual FontId OpenFont(const std::string& path, int pixelSize) = 0;
  virtual FontMetrics Metrics(FontId font) = 0;
  virtual bool HasGlyph(FontId font, char32_t codepoint) = 0;
  // The glyph with an outline of `outline` pixels when above 0 (the outline glyph is larger).
  virtual Glyph RenderGlyph(FontId font, char32_t codepoint, int outline) = 0;
  virtual float Kerning(FontId font, char32_t left, char32_t right) = 0;
  // Writes the bitmap as a PNG file; false, with the reason in `error`, when it cannot.
  virtual bool SavePng(const Bitmap& bitmap, const std::filesystem::path& file, std::string& error) {
    (void)bitmap;
    (void)file;
    error = "this backend writes no images";
    return false;
  }
};

using TextureId = uint32_t;  // 0 is "no texture": a plain white quad

enum class BlendMode : uint8_t { Alpha, Additive };

struct Vertex {
  Vec2 position;   // device pixels of the target
  uint32_t color;  // Color::Packed()
  Vec2 uv;
};

// Consecutive triangles that share texture, blend and clip.
struct Batch {
  TextureId texture = 0;
  BlendMode blend = BlendMode::Alpha;
  bool clipped = false;
  Rect clip;  // device pixels, when clipped
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

// One target's worth of drawing: the window (target 0) or a render texture.
struct Pass {
  TextureId target = 0;
  Color clearColor = Color::Clear();
  bool clear = true;
  uint32_t firstBatch = 0;
  uint32_t batchCount = 0;
};

struct DrawList {
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  std::vector<Batch> batches;
  std::vector<Pass> passes;

  void Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    passes.clear();
  }
};

class Device {
 public:
  virtual ~Device() = default;
  virtual TextureId CreateTexture(const Bitmap& bitmap) = 0;
  virtual void UpdateTexture(TextureId texture, int x, int y, const Bitmap& bitmap) = 0;
  virtual TextureId CreateRenderTarget(int width, int height) = 0;
  virtual void DestroyTexture(TextureId texture) = 0;
  // Pixel size of the window's drawable area.
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // Draws every pass in order; the window pass last. Does not present.
  virtual void Submit(const DrawList& list) = 0;
  virtual void Present() = 0;
  // The window's pixels as last drawn.
  virtual Bitmap ReadPixels() = 0;
};

}  // namespace engine::render
