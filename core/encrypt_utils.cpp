/*
 * Encrypts and decrypts text with one cipher, built lazily from the storage settings. Both
 * directions go through StorageCipher, which loads the settings for the first non-empty value and
 * then keeps returning the same object, so a later edit of the settings file has no effect on a
 * running game.
 */
#include "core/encrypt_utils.h"

#include <boost/describe/class.hpp>
#include <optional>

#include "platform/content/content.h"
#include "platform/json/json_table.h"
#include "platform/storage/cipher.h"

namespace Korvex::Core {

namespace {

struct StorageSettings {
  std::string key;
  std::string iv;
};
BOOST_DESCRIBE_STRUCT(StorageSettings, (), (key, iv))

constexpr std::string_view kSettingsPath = "settings/storage.json";

// Read once the content folder is known; a failed read is tried again on the next value.
const engine::Cipher& StorageCipher() {
  static std::optional<engine::Cipher> cipher;
  if (!cipher) {
    const std::filesystem::path file = engine::Content::Locate(kSettingsPath);
    if (file.empty()) {
      throw engine::CipherError("the storage settings " + std::string(kSettingsPath) +
                                " are not in the content folder");
    }
    StorageSettings settings;
    try {
      settings = engine::JsonTable::Load<StorageSettings>(file);
    } catch (const engine::JsonError& e) {
      // Callers thus meet one exception type for missing and unreadable settings alike.
      throw engine::CipherError(e.what());
    }
    // A throw before this point leaves the optional empty, which is what lets the next call try
    // again.
    cipher.emplace(settings.key, settings.iv);
  }
  return *cipher;
}

}  // namespace

std::string EncryptUtils::Encrypt(std::string_view plainText) {
  if (plainText.empty()) return {};
  return StorageCipher().Encrypt(plainText);
}

std::string EncryptUtils::Decrypt(std::string_view cipherText) {
  if (cipherText.empty()) return {};
  return StorageCipher().Decrypt(cipherText);
}

}  // namespace Korvex::Core
