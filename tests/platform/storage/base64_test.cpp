/*
 * Checks Base64 in both directions against known pairs, over every byte value, and against
 * malformed text, which must decode to no value.
 */
#include "platform/storage/base64.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
  // The last pair reaches the two symbols of the alphabet: FB FF splits into 62, 63 and 60,
  // written "+", "/" and "8".
  const std::pair<const char*, const char*> vectors[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {"\xFB\xFF", "+/8="},
  };
  for (const auto& [plain, encoded] : vectors) {
    SCOPED_TRACE(encoded);
    EXPECT_EQ(Base64::Encode(std::string_view(plain)), encoded);
    EXPECT_EQ(Base64::Decode(encoded), Bytes(plain));
  }
  std::vector<uint8_t> all(256);
  for (int i = 0; i < 256; ++i) all[i] = static_cast<uint8_t>(i);
  EXPECT_EQ(Base64::Decode(Base64::Encode(all)), all);
}

TEST(Base64, RejectsInvalidText) {
  // Covers wrong padding, whitespace, data after padding and the URL-safe symbols; decoding is
  // strict about them.
  for (const char* text : {"Zg=", "Zg", "Z===", "====", "Zm9v\n", " Zm9v", "Zm=v",
                           "Zm9v====", "Zg==Zg==", "Zm9*", "Zm9-", "Zm9_"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(Base64::Decode(text).has_value());
  }
}

}  // namespace
}  // namespace engine
