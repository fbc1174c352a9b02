/*
 * Dispatches the click signal only while the button is interactable.
 */
#include "platform/canvas/button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) onClick_.Dispatch();
}

}  // namespace engine
