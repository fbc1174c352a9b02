// Encryption of stored values: AES-256-CBC with PKCS7 padding over the UTF-8 text, as Base64.
#pragma once

#include <string>
#include <string_view>

namespace Korvex::Core {

// Every value uses one key and one initialisation vector, the settings "key" and "iv" of
// `settings/storage.json` in the content folder; they are read on first use. A value can be read
// back only with the settings that wrote it.
class EncryptUtils {
 public:
  // The empty text stays empty. Raises engine::CipherError when the settings are missing or wrong.
  static std::string Encrypt(std::string_view plainText);
  // The empty text stays empty; a leading byte-order mark is dropped and malformed UTF-8 reads as
  // U+FFFD. Raises engine::CipherError for text that is not Base64, a wrong key or a wrong padding.
  static std::string Decrypt(std::string_view cipherText);
};

}  // namespace Korvex::Core
