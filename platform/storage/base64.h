// Base64 with the standard alphabet and '=' padding.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Base64 {
 public:
  static std::string Encode(std::span<const uint8_t> bytes);
  static std::string Encode(std::string_view bytes);
  // Nothing for text that is not whole, padded Base64: a length that is not a multiple of four, a
  // character outside the alphabet (white space included), or '=' anywhere but the last one or two.
  static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
};

}  // namespace engine
