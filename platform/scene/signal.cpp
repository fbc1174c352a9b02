/*
 * Hands out listener ids from 1 up, leaving 0 for "none".
 */
#include "platform/scene/signal.h"

namespace engine::detail {

ListenerId NextListenerId() {
  static ListenerId next = 0;
  return ++next;
}

}  // namespace engine::detail
