// The one completion routine for load handles of the content service.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/content/handle.h"
#include "platform/scene/ref.h"

namespace Korvex::Core {

// The deleter of a handle result that is a scene object or component: the scene owns the target,
// and the token tells whether it still lives. Handles made by this framework carry it.
struct LiveResult {
  engine::LiveToken token;
  template <typename U>
  void operator()(U*) const {}
};

template <typename T>
std::shared_ptr<T> MakeLiveResult(T* target) {
  return std::shared_ptr<T>(target, LiveResult{engine::LiveToken::Of(target)});
}

class AddressableLoad {
 public:
  // Calls `onLoaded` with the asset once the handle has a usable result: at once when it is done,
  // else when it completes. Otherwise logs "Addressable handle is invalid" (an empty or released
  // handle) or "Addressable load failed", each followed by FormatContext(context), as an error
  // under `tag`, and calls `onFailed`. Returns false when it failed at once; either callback may be
  // empty.
  template <typename T>
  static bool WhenReady(const engine::Handle<T>& handle, std::function<void(T&)> onLoaded,
                        std::string_view tag, std::string_view context = {},
                        std::function<void()> onFailed = {}) {
    if (!handle.IsValid()) {
      LogInvalid(tag, context);
      if (onFailed) onFailed();
      return false;
    }
    if (!handle.IsDone()) {
      handle.OnCompleted([onLoaded = std::move(onLoaded), onFailed = std::move(onFailed),
                          tag = std::string(tag),
                          context = std::string(context)](const engine::Handle<T>& done) {
        Deliver(done, onLoaded, tag, context, onFailed);
      });
      return true;
    }
    return Deliver(handle, onLoaded, tag, context, onFailed);
  }

  // Valid, succeeded, with a result; a result that is a scene object or component must still live.
  template <typename T>
  static bool IsUsable(const engine::Handle<T>& handle) {
    if (!handle.Succeeded() || !handle.Result()) return false;
    if constexpr (std::is_base_of_v<engine::Live, T>) {
      const std::shared_ptr<T> result = handle.Shared();
      if (const LiveResult* live = std::get_deleter<LiveResult>(result)) return live->token.Alive();
    }
    return true;
  }

  // The empty text for no context, else " for " and the context.
  static std::string FormatContext(std::string_view context);

 private:
  template <typename T>
  static bool Deliver(const engine::Handle<T>& handle, const std::function<void(T&)>& onLoaded,
                      std::string_view tag, std::string_view context, const std::function<void()>& onFailed) {
    if (IsUsable(handle)) {
      if (onLoaded) onLoaded(*handle.Result());
      return true;
    }
    LogFailed(tag, context);
    if (onFailed) onFailed();
    return false;
  }
  static void LogInvalid(std::string_view tag, std::string_view context);
  static void LogFailed(std::string_view tag, std::string_view context);
};

}  // namespace Korvex::Core
