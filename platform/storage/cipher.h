// AES-256 in CBC mode with PKCS7 padding; text goes in as UTF-8 and comes out as Base64.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class CipherError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One key and initialisation vector for every value, given by the caller (the storage settings);
// raises CipherError when the key is not 32 bytes or the vector not 16.
class Cipher {
 public:
  Cipher(std::span<const uint8_t> key, std::span<const uint8_t> iv);
  Cipher(std::string_view key, std::string_view iv);

  std::vector<uint8_t> EncryptBytes(std::span<const uint8_t> plain) const;
  // Raises CipherError when the data is not whole blocks or its padding is wrong.
  std::vector<uint8_t> DecryptBytes(std::span<const uint8_t> encrypted) const;

  // The Base64 of the encrypted UTF-8 bytes of the text.
  std::string Encrypt(std::string_view plainText) const;
  // The text back: a leading byte-order mark is dropped and malformed UTF-8 reads as U+FFFD.
  // Raises CipherError for text that is not Base64 and for a wrong key or padding.
  std::string Decrypt(std::string_view cipherText) const;

 private:
  std::array<uint8_t, 32> key_{};
  std::array<uint8_t, 16> iv_{};
};

}  // namespace engine
