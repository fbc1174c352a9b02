// The one way a float becomes an integer, and wrap-around and saturating integer arithmetic.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace engine {

// Rounds half to even, saturates at the integer's limits and takes NaN as 0.
template <typename Int = int32_t>
Int RoundToInt(double value) {
  static_assert(std::is_integral_v<Int>);
  if (std::isnan(value)) return 0;
  double r = std::nearbyint(value);  // the default rounding mode is half to even
  if (r >= static_cast<double>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
  if (r <= static_cast<double>(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
  return static_cast<Int>(r);
}

// Truncation toward zero, saturating, NaN as 0.
template <typename Int = int32_t>
Int TruncateToInt(double value) {
  return RoundToInt<Int>(std::trunc(value));
}

template <typename Int = int32_t>
Int FloorToInt(double value) {
  return RoundToInt<Int>(std::floor(value));
}

template <typename Int = int32_t>
Int CeilToInt(double value) {
  return RoundToInt<Int>(std::ceil(value));
}

// Integer arithmetic that wraps instead of overflowing.
template <typename Int>
Int WrapAdd(Int a, Int b) {
  using U = std::make_unsigned_t<Int>;
  return static_cast<Int>(static_cast<U>(a) + static_cast<U>(b));
}
template <typename Int>
Int WrapSub(Int a, Int b) {
  using U = std::make_unsigned_t<Int>;
  return static_cast<Int>(static_cast<U>(a) - static_cast<U>(b));
}
template <typename Int>
Int WrapMul(Int a, Int b) {
  using U = std::make_unsigned_t<Int>;
  return static_cast<Int>(static_cast<U>(a) * static_cast<U>(b));
}

// Integer arithmetic that stops at the type's limits instead of overflowing: counts and levels read from a
// save may sit at any value.
template <typename Int>
Int SaturatingAdd(Int a, Int b) {
  Int sum{};
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
}
template <typename Int>
Int SaturatingSub(Int a, Int b) {
  Int difference{};
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  return b < 0 ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
}
template <typename Int>
Int SaturatingMul(Int a, Int b) {
  Int product{};
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  return (a < 0) != (b < 0) ? std::numeric_limits<Int>::min() : std::numeric_limits<Int>::max();
}

}  // namespace engine
