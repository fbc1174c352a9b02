// Whole values stored as files in the game's data folder.
#pragma once

#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/serializer/json_extension.h"

namespace Korvex::Core {

// A key's file is `<data folder>/<key>.dat` and holds the value's JSON text (JsonExtension), or with
// encryption the Base64 of that text encrypted as EncryptUtils does; an empty text gives an empty
// file. The data folder is the folder of the open preferences store, else its default folder.
// A key is a plain file name: an empty key, or one that holds '/' or a NUL character, is refused,
// so that no key leads out of the data folder. Main thread only.
class FileStorageUtils {
 public:
  // Raises std::invalid_argument for a refused key.
  static std::filesystem::path GetPath(std::string_view key);

  // Writes the file in one piece, replacing an earlier one; errors (a refused key included) are
  // logged as "Save failed: <reason>" under "FileStorage".
  template <typename T>
  static void SaveData(std::string_view key, const T& data, bool encrypt = true) {
    try {
      WriteText(key, JsonExtension::SerializeOrThrow(data), encrypt);
    } catch (const std::exception& e) {
      LogFailure("Save failed: ", e);
    }
  }
  // Nothing gives an empty file.
  template <typename T>
  static void SaveData(std::string_view key, const std::optional<T>& data, bool encrypt = true) {
    if (data) {
      SaveData(key, *data, encrypt);
      return;
    }
    try {
      WriteText(key, {}, encrypt);
    } catch (const std::exception& e) {
      LogFailure("Save failed: ", e);
    }
  }

  // Nothing, without a log line, when the file does not exist, is empty or holds JSON null; nothing,
  // logged as "Load failed: <reason>" under "FileStorage", when it cannot be read, decrypted or parsed.
  template <typename T>
  static std::optional<T> LoadData(std::string_view key, bool isEncrypted = true) {
    try {
      const std::optional<std::string> text = ReadText(key, isEncrypted);
      if (!text || text->empty()) return std::nullopt;
      return JsonSerializer().DeserializeOrThrow<T>(*text);
    } catch (const std::exception& e) {
      LogFailure("Load failed: ", e);
      return std::nullopt;
    }
  }

 private:
  static void WriteText(std::string_view key, const std::string& text, bool encrypt);
  // Nothing when the file does not exist; raises for a file that cannot be read or decrypted.
  static std::optional<std::string> ReadText(std::string_view key, bool isEncrypted);
  static void LogFailure(std::string_view prefix, const std::exception& e);
};

}  // namespace Korvex::Core
