/*
 * Holds one shared reference to the focused component, checked for activity on reading and swapped
 * on setting.
 */
#include "platform/canvas/focus.h"

#include "platform/canvas/pointer_handlers.h"
#include "platform/scene/component.h"

namespace engine {

namespace {
Ref<Component>& Focused() {
  static auto* focused = new Ref<Component>;
  return *focused;
}
}  // namespace

Component* Focus::Current() {
  Component* c = Focused().Get();
  return c && c->IsActiveAndEnabled() ? c : nullptr;
}

void Focus::Set(Component* component) {
  Component* old = Focused().Get();
  if (old == component) return;
  // The new focus is stored before the old handler is told, so that handler no longer finds itself
  // in Current().
  Focused() = dynamic_cast<IKeyboardHandler*>(component) ? component : nullptr;
  if (auto* keyboard = dynamic_cast<IKeyboardHandler*>(old)) keyboard->OnFocusLost();
}

}  // namespace engine
