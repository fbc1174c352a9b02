// The encrypted key-value store over the game's preferences store.
#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "core/serializer/json_extension.h"

namespace Korvex::Core {

// Keys are stored as given; every value is turned into text, encrypted (EncryptUtils) and stored as
// Base64 text in engine::PreferenceStore::Main(). Numbers are invariant texts: ints and longs as
// decimal digits, floats in their shortest round-trip form ("0.1", "1E+15"), booleans as the int
// 1 or 0, objects as the JSON of JsonExtension. Every getter returns its default when the value is
// missing, empty, cannot be decrypted or cannot be parsed, so a damaged value reads as the default.
// Writing never commits; the store commits once a frame. Main thread only.
class LocalStorageUtils {
 public:
  static constexpr std::string_view DEVICE_ID = "dv";

  // Whether there is an entry under the key, whatever it holds (the empty text counts).
  static bool HasKey(std::string_view key);

  static std::string GetString(std::string_view key, std::string_view defaultStr = {});
  static void SetString(std::string_view key, std::string_view value);
  static int32_t GetInt(std::string_view key, int32_t d = 0);
  static void SetInt(std::string_view key, int32_t value);
  static int64_t GetLong(std::string_view key, int64_t d = 0);
  static void SetLong(std::string_view key, int64_t value);
  // A text with ',' as decimal separator ("1,5") is also read.
  static float GetFloat(std::string_view key, float d = 0);
  static void SetFloat(std::string_view key, float value);
  // True exactly when the stored int is 1.
  static bool GetBoolean(std::string_view key, bool v = false);
  static void SetBoolean(std::string_view key, bool v);

  template <typename T>
  static std::optional<T> GetObject(std::string_view key) {
    const std::string text = GetString(key);
    if (text.empty()) return std::nullopt;
    return JsonExtension::Deserialize<T>(text);
  }
  template <typename T>
  static T GetObject(std::string_view key, T defaultValue) {
    std::optional<T> stored = GetObject<T>(key);
    return stored ? std::move(*stored) : std::move(defaultValue);
  }
  // An object that cannot be written is logged as "SetObject failed for key '<key>': <reason>"
  // and leaves the stored entry as it was.
  template <typename T>
  static void SetObject(std::string_view key, const T& obj) {
    std::string text;
    try {
      text = JsonExtension::SerializeOrThrow(obj);
    } catch (const std::exception& e) {
      LogSetObjectFailure(key, e.what());
      return;
    }
    SetString(key, text);
  }
  // Nothing stores the empty text.
  template <typename T>
  static void SetObject(std::string_view key, const std::optional<T>& obj) {
    if (!obj) {
      SetString(key, {});
      return;
    }
    SetObject(key, *obj);
  }

  static std::string GetDeviceID() { return GetString(DEVICE_ID); }
  static void SetDeviceID(std::string_view id) { SetString(DEVICE_ID, id); }

 private:
  // The decrypted text, or the empty text for a missing key or entry and for any decryption error.
  static std::string ReadRaw(std::string_view key);
  // An empty key and an encryption error are logged under "LocalStorage" and store nothing.
  static void WriteRaw(std::string_view key, std::string_view value);
  static void LogSetObjectFailure(std::string_view key, std::string_view reason);
};

}  // namespace Korvex::Core
