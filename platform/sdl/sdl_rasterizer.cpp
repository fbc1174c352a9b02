#include "platform/sdl/sdl_rasterizer.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <unordered_map>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include "platform/base/log.h"
#include "platform/sdl/png_writer.h"

namespace engine::sdl {

namespace {

static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN, "Bitmap pixels are RGBA bytes read as little-endian words");

// Copies any surface into the Bitmap layout; SDL surfaces hold straight alpha.
render::Bitmap ToBitmap(SDL_Surface* surface) {
  render::Bitmap bitmap;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return bitmap;
  bitmap.width = rgba->w;
  bitmap.height = rgba->h;
  bitmap.pixels.resize(static_cast<size_t>(rgba->w) * rgba->h);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(bitmap.pixels.data() + static_cast<size_t>(y) * rgba->w,
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return bitmap;
}

SDL_RWops* ReadFrom(std::string_view bytes) {
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) return nullptr;
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

// SDL2_image keeps (leaks) the parsed document when it rejects one for having no size, so such a
// document is turned away before it gets there.
bool DeclaresSize(std::string_view svg) {
  size_t open = svg.find("<svg");
  if (open == std::string_view::npos) return false;
  size_t close = svg.find('>', open);
  if (close == std::string_view::npos) return false;
  std::string_view tag = svg.substr(open, close - open);
  auto has = [tag](std::string_view attribute) { return tag.find(attribute) != std::string_view::npos; };
  return has("viewBox") || (has("width") && has("height"));
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

// One file at one size. SDL_ttf changes a face's outline by dropping its glyph cache, so each outline
// width gets a face of its own, all opened from the same bytes.
struct SdlRasterizer::Font {
  std::string path;
  int pixelSize = 0;
  std::vector<char> data;  // declared first: outlives every face opened from it
  TTF_Font* plain = nullptr;
  std::map<int, TTF_Font*> outlined;
  // Widths of " c " and "  " as shaped by SDL_ttf, from which a pair's kerning follows.
  std::unordered_map<char32_t, int> paddedWidth;
  int padWidth = -1;
  std::unordered_map<uint64_t, float> kerning;

  Font() = default;
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font() {
    for (auto& entry : outlined) TTF_CloseFont(entry.second);
    if (plain) TTF_CloseFont(plain);
  }

  TTF_Font* OpenFace() {
    SDL_RWops* source = ReadFrom(std::string_view(data.data(), data.size()));
    return source ? TTF_OpenFontRW(source, 1, pixelSize) : nullptr;
  }

  TTF_Font* Outlined(int outline) {
    auto it = outlined.find(outline);
    if (it != outlined.end()) return it->second;
    TTF_Font* face = OpenFace();
    if (!face) {
      Log::Error(fmt::format("cannot open font {} with an outline of {}: {}", path, outline, TTF_GetError()));
      return nullptr;
    }
    TTF_SetFontOutline(face, outline);
    outlined.emplace(outline, face);
    return face;
  }

  // Width in pixels of the text's shaped run, or -1.
  int Width(const std::string& utf8) {
    int width = 0;
    int height = 0;
    return TTF_SizeUTF8(plain, utf8.c_str(), &width, &height) == 0 ? width : -1;
  }

  int PaddedWidth(char32_t c) {
    auto it = paddedWidth.find(c);
    if (it != paddedWidth.end()) return it->second;
    std::string text = " ";
    AppendUtf8(text, c);
    text += ' ';
    int width = Width(text);
    paddedWidth.emplace(c, width);
    return width;
  }
};

SdlRasterizer::SdlRasterizer() {
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) Log::Error(fmt::format("fonts are unavailable: {}", TTF_GetError()));
}

SdlRasterizer::~SdlRasterizer() {
  fonts_.clear();
  if (ttfReady_) TTF_Quit();
}

SdlRasterizer::Font* SdlRasterizer::Find(render::FontId font) {
  if (font == 0 || font > fonts_.size()) return nullptr;
  return fonts_[font - 1].get();
}

render::Bitmap SdlRasterizer::RasterizeSvg(std::string_view svg, int width, int height) {
  if (width <= 0 || height <= 0) return {};
  if (!DeclaresSize(svg)) {
    Log::Warning("SVG not rasterised: its root element gives no viewBox nor width and height");
    return {};
  }
  SDL_RWops* source = ReadFrom(svg);
  if (!source) return {};
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, width, height);
  SDL_RWclose(source);
  if (!surface) {
    Log::Warning(fmt::format("SVG not rasterised: {}", IMG_GetError()));
    return {};
  }
  render::Bitmap drawn = ToBitmap(surface);
  SDL_FreeSurface(surface);
  if (drawn.Empty()) return {};

  // SDL_image keeps the aspect by shrinking one side; centre the result in the size asked for.
  render::Bitmap bitmap;
  bitmap.width = width;
  bitmap.height = height;
  bitmap.pixels.assign(static_cast<size_t>(width) * height, 0);
  int left = (width - drawn.width) / 2;
  int top = (height - drawn.height) / 2;
  for (int y = 0; y < drawn.height; ++y) {
    int ty = y + top;
    if (ty < 0 || ty >= height) continue;
    for (int x = 0; x < drawn.width; ++x) {
      int tx = x + left;
      if (tx < 0 || tx >= width) continue;
      bitmap.pixels[static_cast<size_t>(ty) * width + tx] =
          drawn.pixels[static_cast<size_t>(y) * drawn.width + x];
    }
  }
  return bitmap;
}

render::Bitmap SdlRasterizer::DecodeImage(std::string_view bytes) {
  SDL_RWops* source = ReadFrom(bytes);
  if (!source) return {};
  SDL_Surface* surface = IMG_Load_RW(source, 1);
  if (!surface) {
    Log::Warning(fmt::format("image not decoded: {}", IMG_GetError()));
    return {};
  }
  render::Bitmap bitmap = ToBitmap(surface);
  SDL_FreeSurface(surface);
  return bitmap;
}

render::FontId SdlRasterizer::OpenFont(const std::string& path, int pixelSize) {
  if (!ttfReady_) return 0;
  for (size_t i = 0; i < fonts_.size(); ++i) {
    if (fonts_[i]->path == path && fonts_[i]->pixelSize == pixelSize)
      return static_cast<render::FontId>(i + 1);
  }
  if (pixelSize <= 0) {
    Log::Error(fmt::format("cannot open font {} at {} pixels", path, pixelSize));
    return 0;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    Log::Error(fmt::format("cannot open font {}: the file cannot be read", path));
    return 0;
  }
  auto font = std::make_unique<Font>();
  font->path = path;
  font->pixelSize = pixelSize;
  font->data.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  font->plain = font->OpenFace();
  if (!font->plain) {
    Log::Error(fmt::format("cannot open font {}: {}", path, TTF_GetError()));
    return 0;
  }
  fonts_.push_back(std::move(font));
  return static_cast<render::FontId>(fonts_.size());
}

render::FontMetrics SdlRasterizer::Metrics(render::FontId id) {
  Font* font = Find(id);
  if (!font) return {};
  return {static_cast<float>(TTF_FontAscent(font->plain)), static_cast<float>(-TTF_FontDescent(font->plain)),
          static_cast<float>(TTF_FontLineSkip(font->plain))};
}

bool SdlRasterizer::HasGlyph(render::FontId id, char32_t codepoint) {
  Font* font = Find(id);
  return font && TTF_GlyphIsProvided32(font->plain, codepoint) != 0;
}

render::Glyph SdlRasterizer::RenderGlyph(render::FontId id, char32_t codepoint, int outline) {
  Font* font = Find(id);
  if (!font) return {};
  outline = std::max(outline, 0);
  TTF_Font* face = outline > 0 ? font->Outlined(outline) : font->plain;
  if (!face) return {};

  render::Glyph glyph;
  int advance = 0;
  if (TTF_GlyphMetrics32(font->plain, codepoint, nullptr, nullptr, nullptr, nullptr, &advance) != 0)
    return {};
  glyph.advance = static_cast<float>(advance);
  int minX = 0, maxX = 0, minY = 0, maxY = 0;
  if (TTF_GlyphMetrics32(face, codepoint, &minX, &maxX, &minY, &maxY, nullptr) != 0) return glyph;
  SDL_Surface* surface = TTF_RenderGlyph32_Blended(face, codepoint, SDL_Color{255, 255, 255, 255});
  if (!surface) return glyph;  // a glyph of no width draws nothing
  render::Bitmap drawn = ToBitmap(surface);
  SDL_FreeSurface(surface);

  // SDL_ttf puts the pen at the surface's left edge unless the glyph reaches left of it, and the
  // baseline at the ascent unless the glyph rises above it. An outline grows the face's ascent and
  // metrics by twice its width and draws the outlined shape shifted right and down by its width.
  int ascent = TTF_FontAscent(face);
  int penX = std::max(0, -minX) + outline;
  int baseline = ascent + std::max(0, maxY - ascent) - outline;

  int left = drawn.width, right = -1, top = drawn.height, bottom = -1;
  for (int y = 0; y < drawn.height; ++y) {
    for (int x = 0; x < drawn.width; ++x) {
      if ((drawn.pixels[static_cast<size_t>(y) * drawn.width + x] >> 24) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return glyph;  // white space

  glyph.bitmap.width = right - left + 1;
  glyph.bitmap.height = bottom - top + 1;
  glyph.bitmap.pixels.resize(static_cast<size_t>(glyph.bitmap.width) * glyph.bitmap.height);
  for (int y = 0; y < glyph.bitmap.height; ++y) {
    for (int x = 0; x < glyph.bitmap.width; ++x) {
      uint32_t alpha = drawn.pixels[static_cast<size_t>(y + top) * drawn.width + x + left] >> 24;
      glyph.bitmap.pixels[static_cast<size_t>(y) * glyph.bitmap.width + x] = (alpha << 24) | 0x00FFFFFFu;
    }
  }
  glyph.bearingX = static_cast<float>(left - penX);
  glyph.bearingY = static_cast<float>(baseline - top);
  return glyph;
}

float SdlRasterizer::Kerning(render::FontId id, char32_t left, char32_t right) {
  Font* font = Find(id);
  if (!font || !HasGlyph(id, left) || !HasGlyph(id, right)) return 0;
  uint64_t key = (static_cast<uint64_t>(left) << 32) | right;
  auto it = font->kerning.find(key);
  if (it != font->kerning.end()) return it->second;

  // SDL_ttf offers only the old kerning table per pair, which most current fonts leave out in favour
  // of positioning rules. Shaping applies both, so the pair's kerning is what its shaped run loses
  // against its two glyphs run alone. Spaces on both sides keep side bearings out of the widths.
  if (font->padWidth < 0) font->padWidth = font->Width("  ");
  std::string pair = " ";
  AppendUtf8(pair, left);
  AppendUtf8(pair, right);
  pair += ' ';
  int together = font->Width(pair);
  int leftAlone = font->PaddedWidth(left);
  int rightAlone = font->PaddedWidth(right);
  float kerning = 0;
  if (together >= 0 && leftAlone >= 0 && rightAlone >= 0 && font->padWidth >= 0) {
    kerning = static_cast<float>(together - leftAlone - rightAlone + font->padWidth);
  }
  font->kerning.emplace(key, kerning);
  return kerning;
}

bool SdlRasterizer::SavePng(const render::Bitmap& bitmap, const std::filesystem::path& file,
                            std::string& error) {
  return sdl::SavePng(bitmap, file, error);
}

}  // namespace engine::sdl
