/*
 * Implements colour parsing and packing, rectangle intersection and 2D affine transforms as plain
 * value functions with no shared state.
 */
#include "platform/base/math.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

Color Color::Hex(std::string_view hex) {
  if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
  if (hex.size() != 6 && hex.size() != 8) return White();
  // Alpha starts at 1, so a six-digit colour is opaque.
  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < hex.size() / 2; ++i) {
    int hi = HexDigit(hex[i * 2]), lo = HexDigit(hex[i * 2 + 1]);
    if (hi < 0 || lo < 0) return White();
    // "80" gives 8 * 16 + 0 = 128, or about 0.502.
    channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return {channels[0], channels[1], channels[2], channels[3]};
}

uint32_t Color::Packed() const {
  // Clamping first keeps a channel from spilling into its neighbour's bits; 0.5 becomes 127.5 and
  // rounds to 128.
  auto byte = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return byte(r) | (byte(g) << 8) | (byte(b) << 16) | (byte(a) << 24);
}

Color Lerp(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rect Rect::Intersect(const Rect& o) const {
  float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
  float x1 = std::min(XMax(), o.XMax()), y1 = std::min(YMax(), o.YMax());
  // Rectangles that only touch count as apart and give zero size.
  if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

// Scales first, then rotates, then moves: with scale (2, 1) and 90 degrees, (1, 0) goes to (0, 2)
// plus the translation.
Affine2 Affine2::Trs(Vec2 t, float rotationDegrees, Vec2 s) {
  float rad = rotationDegrees * kDegToRad;
  float cs = std::cos(rad), sn = std::sin(rad);
  Affine2 m;
  m.a = cs * s.x;
  m.b = sn * s.x;
  m.c = -sn * s.y;
  m.d = cs * s.y;
  m.tx = t.x;
  m.ty = t.y;
  return m;
}

// The product applies `o` first and this transform second, so swapping the operands changes the
// result.
Affine2 Affine2::operator*(const Affine2& o) const {
  Affine2 m;
  m.a = a * o.a + c * o.b;
  m.b = b * o.a + d * o.b;
  m.c = a * o.c + c * o.d;
  m.d = b * o.c + d * o.d;
  m.tx = a * o.tx + c * o.ty + tx;
  m.ty = b * o.tx + d * o.ty + ty;
  return m;
}

Affine2 Affine2::Inverse() const {
  float det = a * d - b * c;
  // A transform that flattens the plane has no inverse; the identity is returned.
  if (det == 0) return {};
  float inv = 1.0f / det;
  Affine2 m;
  m.a = d * inv;
  m.b = -b * inv;
  m.c = -c * inv;
  m.d = a * inv;
  // Uses the already inverted linear part, so that (tx, ty) maps back to the origin.
  m.tx = -(m.a * tx + m.c * ty);
  m.ty = -(m.b * tx + m.d * ty);
  return m;
}

}  // namespace engine
