// Base of every tuning table: `Instance()` asks the configuration-asset holder for the asset of T (by T's
// simple class name) and keeps it once found. It is null while the holder is missing or has not loaded
// it; the first request before the holder has begun starts its loading. A null answer is asked again.
#pragma once

#include "core/addressable_data_holder.h"
#include "core/resources_singleton.h"

namespace Korvex::Core {

template <typename T>
class ScriptableObjectSingleton {
 public:
  static T* Instance() {
    if (instance_) return instance_;
    AddressableDataHolder* holder = ResourcesSingleton<AddressableDataHolder>::Instance();
    if (!holder) return nullptr;
    // Assets live as long as the holder, which lives for the rest of the process.
    instance_ = holder->GetData<T>();
    return instance_;
  }

 private:
  static inline T* instance_ = nullptr;
};

}  // namespace Korvex::Core
