// Art and glyph pixels from SDL2_image and SDL2_ttf. Needs neither a window nor SDL's video subsystem.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/backend.h"

namespace engine::sdl {

// SVG and PNG to bitmaps, and fonts opened at a pixel size, each glyph rendered on request.
class SdlRasterizer : public render::Rasterizer {
 public:
  SdlRasterizer();
  ~SdlRasterizer() override;
  SdlRasterizer(const SdlRasterizer&) = delete;
  SdlRasterizer& operator=(const SdlRasterizer&) = delete;

  // The document keeps its aspect and sits centred in the bitmap. Its root element gives its size:
  // a viewBox, or width and height.
  render::Bitmap RasterizeSvg(std::string_view svg, int width, int height) override;
  render::Bitmap DecodeImage(std::string_view bytes) override;
  // The same file at the same size gives the same identifier.
  render::FontId OpenFont(const std::string& path, int pixelSize) override;
  render::FontMetrics Metrics(render::FontId font) override;
  bool HasGlyph(render::FontId font, char32_t codepoint) override;
  // An outlined glyph is centred on the plain one: its bearings are `outline` pixels further out.
  render::Glyph RenderGlyph(render::FontId font, char32_t codepoint, int outline) override;
  // The shaped spacing of the pair (kerning tables and positioning rules alike), in whole pixels.
  float Kerning(render::FontId font, char32_t left, char32_t right) override;
  bool SavePng(const render::Bitmap& bitmap, const std::filesystem::path& file, std::string& error) override;

 private:
  struct Font;
  Font* Find(render::FontId font);

  bool ttfReady_ = false;
  std::vector<std::unique_ptr<Font>> fonts_;  // FontId is the index plus one
};

}  // namespace engine::sdl
