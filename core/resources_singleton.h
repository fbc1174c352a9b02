// A configuration asset loaded from the resources folder: the first of "Data/Singletons" and
// "Data/Singleton" that holds a T. A search that finds nothing is made again on the next call.
#pragma once

#include <array>
#include <memory>

#include "platform/content/content.h"

namespace Korvex::Core {

template <typename T>
class ResourcesSingleton {
 public:
  static constexpr std::array<const char*, 2> FallbackResourcePaths{"Data/Singletons", "Data/Singleton"};

  static T* Instance() {
    for (const char* path : FallbackResourcePaths) {
      if (instance_) break;
      instance_ = engine::Resources::Load<T>(path);
    }
    return instance_.get();
  }

 private:
  static inline std::shared_ptr<T> instance_;
};

}  // namespace Korvex::Core
