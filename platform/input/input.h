// What the window layer hands the frame each tick: pointer, wheel, keys, text and application events.
#pragma once

#include <string>
#include <vector>

#include "platform/base/math.h"

namespace engine {

enum class PointerKind { Down, Up, Move, Wheel };

struct PointerEvent {
  PointerKind kind = PointerKind::Move;
  Vec2 screen;       // window pixels, origin top left, y down
  float wheelY = 0;  // wheel notches, positive away from the user
  int button = 0;    // 0 left (or a finger), 1 right, 2 middle
};

enum class AppEvent { Quit, Minimized, Restored, FocusGained, FocusLost, Resized };

enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Escape, F12 };

struct InputFrame {
  std::vector<PointerEvent> pointer;
  std::vector<AppEvent> app;
  std::vector<Key> keys;
  std::string text;  // UTF-8 typed since the last frame
  // Held at the end of the poll.
  bool leftControl = false;
  bool leftShift = false;

  void Clear() {
    pointer.clear();
    app.clear();
    keys.clear();
    text.clear();
    leftControl = false;
    leftShift = false;
  }
};

}  // namespace engine
