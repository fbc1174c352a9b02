// A named, persisted value with a default: BooleanVar, IntVar, FloatVar and LongVar.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "core/local_storage_utils.h"
#include "platform/base/numbers.h"
#include "platform/scene/signal.h"

namespace Korvex::Core {

// Reads its stored value once and caches it (a missing or damaged value caches the default, which
// is not stored); every assignment caches, stores and dispatches OnValueChange, also when the value
// is unchanged. Later changes of the stored entry by other code are not seen. Main thread only.
template <typename T>
class SettingVar {
  static_assert(std::is_same_v<T, bool> || std::is_same_v<T, int32_t> || std::is_same_v<T, float> ||
                std::is_same_v<T, int64_t>);

 public:
  engine::Signal<T> OnValueChange;

  SettingVar(std::string key, T defaultV) : key_(std::move(key)), defaultValue_(defaultV) {}

  T Value() const {
    if (!v_) v_ = Load();
    return *v_;
  }
  void SetValue(T value) {
    v_ = value;
    Store(value);
    OnValueChange.Dispatch(value);
  }

  // Replaces the cached value only: nothing is stored or dispatched.
  void UpdateWithoutDispatch(T newValue) { v_ = newValue; }
  // Changes the cached value only. Integers add to a cached value (wrapping) and leave an empty cache
  // empty, so the amount is lost when nothing was read yet; booleans and floats replace it.
  void AddValueWithoutDispatch(T newValue) {
    if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>) {
      if (v_) v_ = engine::WrapAdd(*v_, newValue);
    } else {
      v_ = newValue;
    }
  }
  // Dispatches the current value, reading it first when nothing is cached.
  void Dispatch() { OnValueChange.Dispatch(Value()); }

 protected:
  const std::string& Key() const { return key_; }
  T DefaultValue() const { return defaultValue_; }

 private:
  T Load() const {
    if constexpr (std::is_same_v<T, bool>) {
      return LocalStorageUtils::GetBoolean(key_, defaultValue_);
    } else if constexpr (std::is_same_v<T, int32_t>) {
      return LocalStorageUtils::GetInt(key_, defaultValue_);
    } else if constexpr (std::is_same_v<T, float>) {
      return LocalStorageUtils::GetFloat(key_, defaultValue_);
    } else {
      return LocalStorageUtils::GetLong(key_, defaultValue_);
    }
  }
  void Store(T value) const {
    if constexpr (std::is_same_v<T, bool>) {
      LocalStorageUtils::SetBoolean(key_, value);
    } else if constexpr (std::is_same_v<T, int32_t>) {
      LocalStorageUtils::SetInt(key_, value);
    } else if constexpr (std::is_same_v<T, float>) {
      LocalStorageUtils::SetFloat(key_, value);
    } else {
      LocalStorageUtils::SetLong(key_, value);
    }
  }

  const std::string key_;
  T defaultValue_;
  mutable std::optional<T> v_;
};

using BooleanVar = SettingVar<bool>;
using IntVar = SettingVar<int32_t>;
using FloatVar = SettingVar<float>;
using LongVar = SettingVar<int64_t>;

}  // namespace Korvex::Core
