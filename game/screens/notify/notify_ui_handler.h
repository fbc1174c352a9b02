// The red-dot refresh: dispatching Notify makes every red-dot handler re-evaluate its checks.
#pragma once

#include "platform/scene/signal.h"

namespace Games {

class NotifyUIHandler {
 public:
  static inline engine::Signal<> Notify;
};

}  // namespace Games
