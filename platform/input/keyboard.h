// The keyboard as the current frame saw it, for tools that answer a key whatever has focus. Typed text
// and editing keys go to the focused component through the event system instead.
#pragma once

#include <vector>

#include "platform/input/input.h"

namespace engine {

class Keyboard {
 public:
  // Whether the key went down during the current frame.
  static bool WentDown(Key key);
  static bool LeftControlHeld();
  static bool LeftShiftHeld();

  // The event system hands over each frame's input before it is delivered.
  static void SetFrame(const InputFrame& frame);
};

}  // namespace engine
