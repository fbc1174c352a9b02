/*
 * Checks the AES-256-CBC cipher against a published vector, against the openssl command and
 * against itself. Text goes through encryption and then Base64, and decryption undoes both and
 * tidies the result as UTF-8. Bad input and keys or vectors of the wrong size must raise
 * CipherError. The last test builds a cipher from the settings file in the source tree.
 */
#include "platform/storage/cipher.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/storage/base64.h"

namespace engine {
namespace {

std::vector<uint8_t> Hex(std::string_view hex) {
  std::vector<uint8_t> out;
  // Takes two digits at a time; an odd digit at the end is ignored.
  for (size_t i = 0; i + 1 < hex.size(); i += 2) {
    out.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  }
  return out;
}

// The characters are used as raw bytes: 32 for the 256-bit key, and 16 for the vector, one AES
// block.
const std::string kKey = "0123456789abcdef0123456789ABCDEF";
const std::string kIv = "fedcba9876543210";

// CBC-AES256.Encrypt of the NIST block-cipher modes recommendation (SP 800-38A, F.2.5).
TEST(Cipher, MatchesThePublishedAes256CbcVector) {
  const Cipher cipher(Hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4"),
                      Hex("000102030405060708090a0b0c0d0e0f"));
  const std::vector<uint8_t> plain =
      Hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
          "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
  const std::vector<uint8_t> expected =
      Hex("f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
          "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b");
  const std::vector<uint8_t> encrypted = cipher.EncryptBytes(plain);
  // PKCS7 adds one whole block of padding after the four blocks of the vector.
  ASSERT_EQ(encrypted.size(), 80u);
  EXPECT_EQ(std::vector<uint8_t>(encrypted.begin(), encrypted.begin() + 64), expected);
  EXPECT_EQ(cipher.DecryptBytes(encrypted), plain);
}

TEST(Cipher, RoundTripsTextThroughBase64) {
  const Cipher cipher(kKey, kIv);
  for (const char* text : {"", "-5", "0.1", "Xin chào, Trường!", "\xEF\xBB\xBF{\"dataVersion\":1}"}) {
    SCOPED_TRACE(text);
    const std::string encrypted = cipher.Encrypt(text);
    EXPECT_TRUE(Base64::Decode(encrypted).has_value());
    EXPECT_EQ(encrypted, cipher.Encrypt(text)) << "one vector for every value gives the same text";
    std::string_view expected(text);
    // Decrypt drops a leading byte order mark, so that text comes back three bytes shorter.
    if (expected.starts_with("\xEF\xBB\xBF")) expected.remove_prefix(3);
    EXPECT_EQ(cipher.Decrypt(encrypted), expected);
  }
  const std::vector<uint8_t> broken = {'a', 0xC3, 'b'};
  // 0xC3 opens a two-byte letter that 'b' cannot complete, so it becomes U+FFFD, and 'b' is kept.
  // The literal is split because "\xBDb" would be read as one hex escape.
  EXPECT_EQ(cipher.Decrypt(Base64::Encode(cipher.EncryptBytes(broken))),
            "a\xEF\xBF\xBD"
            "b");
}

TEST(Cipher, RaisesForBadInput) {
  const Cipher cipher(kKey, kIv);
  EXPECT_THROW(cipher.Decrypt("not base64!"), CipherError);
  // Fifteen bytes are not a whole number of 16-byte blocks.
  EXPECT_THROW(cipher.Decrypt(Base64::Encode(std::string_view("fifteen bytes!!"))), CipherError);
  EXPECT_THROW(cipher.Decrypt(""), CipherError);

  // The same data under another vector decrypts to a last block ending in 0x0D ^ 0xFF: no padding.
  std::string otherIv = kIv;
  // CBC XORs the vector into the first block, and "abc" with thirteen padding bytes of 0x0D is one
  // block. The last byte therefore becomes 0xF2, far above the largest valid padding of 16.
  otherIv[15] = static_cast<char>(otherIv[15] ^ 0xFF);
  EXPECT_THROW(Cipher(kKey, otherIv).Decrypt(cipher.Encrypt("abc")), CipherError);

  EXPECT_THROW(Cipher("short", kIv), CipherError);
  EXPECT_THROW(Cipher(kKey, "0123456789abcdef0"), CipherError);
}

TEST(Cipher, AgreesWithTheOpensslCommand) {
  const std::filesystem::path input = testing::TempDir() + "cipher_plain.txt";
  // The temporary stream closes at the end of the statement, so the text is on disk before openssl
  // reads it. No line break is added, since it would be encrypted too.
  std::ofstream(input) << "Tầng 12";
  std::string hexKey, hexIv;
  for (unsigned char c : kKey) hexKey += fmt::format("{:02x}", c);
  for (unsigned char c : kIv) hexIv += fmt::format("{:02x}", c);
  // `-A` keeps the Base64 on one line without a line break, so the output can be compared
  // directly.
  const std::string command = fmt::format(
      "openssl enc -aes-256-cbc -K {} -iv {} -base64 -A -in {} 2>/dev/null", hexKey, hexIv, input.string());
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[256];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  const int status = pclose(pipe);
  std::filesystem::remove(input);
  // `popen` succeeds as soon as a shell starts, so a missing command shows only in the status or
  // in empty output.
  if (status != 0 || output.empty()) GTEST_SKIP() << "no openssl command";
  EXPECT_EQ(Cipher(kKey, kIv).Encrypt("Tầng 12"), output);
}

TEST(Cipher, ShippedSettingsHoldAUsableKeyAndVector) {
  // The path starts from this source file, so the source tree must be present when the test runs.
  const std::filesystem::path file =
      std::filesystem::path(__FILE__).parent_path() / "../../../content/settings/storage.json";
  std::ifstream in(file);
  ASSERT_TRUE(in) << file;
  const nlohmann::json settings = nlohmann::json::parse(in);
  const std::string key = settings.at("key"), iv = settings.at("iv");
  EXPECT_EQ(key.size(), 32u);
  EXPECT_EQ(iv.size(), 16u);
  const Cipher cipher(key, iv);
  EXPECT_EQ(cipher.Decrypt(cipher.Encrypt("150")), "150");
}

}  // namespace
}  // namespace engine
