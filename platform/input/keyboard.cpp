/*
 * Holds the latest input frame's pressed keys and the held state of left Control and Shift in one
 * shared state, which the queries answer from until SetFrame replaces it.
 */
#include "platform/input/keyboard.h"

#include <algorithm>

namespace engine {

namespace {
struct State {
  std::vector<Key> down;
  bool leftControl = false;
  bool leftShift = false;
};

State& S() {
  static State state;
  return state;
}
}  // namespace

bool Keyboard::WentDown(Key key) {
  const auto& down = S().down;
  return std::find(down.begin(), down.end(), key) != down.end();
}

bool Keyboard::LeftControlHeld() { return S().leftControl; }

bool Keyboard::LeftShiftHeld() { return S().leftShift; }

void Keyboard::SetFrame(const InputFrame& frame) {
  State& s = S();
  // Assigned, not appended, so a frame without keys empties the list.
  s.down.assign(frame.keys.begin(), frame.keys.end());
  s.leftControl = frame.leftControl;
  s.leftShift = frame.leftShift;
}

}  // namespace engine
