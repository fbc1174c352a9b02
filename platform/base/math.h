// Vectors, colours and rectangles shared by every row.
#pragma once

#include <cstdint>
#include <string_view>

#include <glm/glm.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat3 = glm::mat3;

// Straight (not premultiplied) RGBA in 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

  // "#RRGGBB" or "#RRGGBBAA" (the '#' is optional); anything else gives white.
  static Color Hex(std::string_view hex);
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
  // Packed as 0xAABBGGRR, the byte order of an RGBA vertex colour.
  uint32_t Packed() const;
};

Color Lerp(const Color& a, const Color& b, float t);

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  float XMax() const { return x + width; }
  float YMax() const { return y + height; }
  Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= XMax() && p.y >= y && p.y <= YMax(); }
  bool Overlaps(const Rect& o) const { return x < o.XMax() && o.x < XMax() && y < o.YMax() && o.y < YMax(); }
  Rect Intersect(const Rect& o) const;
  bool operator==(const Rect&) const = default;
};

// 2D affine transform: p' = linear * p + offset.
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1;  // column-major 2x2: [a c; b d]
  float tx = 0, ty = 0;

  static Affine2 Trs(Vec2 translation, float rotationDegrees, Vec2 scale);
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  Affine2 operator*(const Affine2& o) const;
  Affine2 Inverse() const;
};

constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

}  // namespace engine
