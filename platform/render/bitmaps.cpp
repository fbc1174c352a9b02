/*
 * Fills bitmaps pixel by pixel, each starting from a blank one whose sides are at least one pixel.
 */
#include "platform/render/bitmaps.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

namespace {
Bitmap Blank(int width, int height) {
  Bitmap b;
  b.width = std::max(width, 1);
  b.height = std::max(height, 1);
  b.pixels.assign(static_cast<size_t>(b.width) * b.height, 0);
  return b;
}
}  // namespace

Bitmap Bitmaps::Solid(int width, int height, Color color) {
  Bitmap b = Blank(width, height);
  std::fill(b.pixels.begin(), b.pixels.end(), color.Packed());
  return b;
}

Bitmap Bitmaps::SoftCircle(int diameter) {
  Bitmap b = Blank(diameter, diameter);
  float radius = b.width * 0.5f;
  for (int y = 0; y < b.height; ++y)
    for (int x = 0; x < b.width; ++x) {
      // Distances are taken from pixel centres and scaled so that the rim is at 1. The curve t * t
      // * (3 - 2 * t) flattens at both ends: with diameter 4, pixel (1, 1) has t about 0.65 and
      // alpha about 0.71.
      float dx = (x + 0.5f - radius) / radius, dy = (y + 0.5f - radius) / radius;
      float t = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
      float alpha = t * t * (3 - 2 * t);
      b.pixels[static_cast<size_t>(y) * b.width + x] = Color(1, 1, 1, alpha).Packed();
    }
  return b;
}

// A single pixel along the gradient takes `start`, which avoids dividing by zero; three columns
// get t of 0, 0.5 and 1.
Bitmap Bitmaps::Gradient(int width, int height, Color start, Color end, bool vertical) {
  Bitmap b = Blank(width, height);
  for (int y = 0; y < b.height; ++y)
    for (int x = 0; x < b.width; ++x) {
      // Rows run top to bottom, so a vertical gradient starts at the last row.
      float t = vertical ? (b.height == 1 ? 0.0f : (b.height - 1 - y) / float(b.height - 1))
                         : (b.width == 1 ? 0.0f : x / float(b.width - 1));
      b.pixels[static_cast<size_t>(y) * b.width + x] = Lerp(start, end, t).Packed();
    }
  return b;
}

}  // namespace engine::render
