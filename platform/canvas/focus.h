// Keyboard focus: the one component that receives typed text and keys (an input field being edited).
// A press outside the focused object takes focus away.
#pragma once

namespace engine {

class Component;

class Focus {
 public:
  // The focused component while it is active and enabled, or null.
  static Component* Current();
  // Gives focus to a component that implements IKeyboardHandler (anything else, or null, clears it);
  // the one that had it is told.
  static void Set(Component* component);
};

}  // namespace engine
