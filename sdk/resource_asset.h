// A configuration asset of the resources folder loaded at most once per lookup: the first read loads it and
// keeps it; a missing asset is reported once and read as null until the cache is cleared.
#pragma once

#include <memory>
#include <string_view>

#include "core/kx_logger.h"
#include "platform/content/content.h"

namespace Korvex::SDK {

template <typename T>
class ResourceAsset {
 public:
  static T* Instance(std::string_view path, std::string_view missingError) {
    if (instance_) return instance_.get();
    if (lookedUp_) return nullptr;
    lookedUp_ = true;
    instance_ = engine::Resources::Load<T>(path);
    if (!instance_) Core::KXLogger::Error("Korvex", missingError);
    return instance_.get();
  }
  static void ClearCache() {
    instance_.reset();
    lookedUp_ = false;
  }

 private:
  static inline std::shared_ptr<T> instance_;
  static inline bool lookedUp_ = false;
};

}  // namespace Korvex::SDK
