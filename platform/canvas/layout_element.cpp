/*
 * Stores layout overrides and marks the layout dirty only when a value changes, so repeating a set
 * costs no rebuild.
 */
#include "platform/canvas/layout_element.h"

namespace engine {

void LayoutElement::Set(float& field, float value) {
  if (field == value) return;
  field = value;
  Layout::MarkDirty(Owner());
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
  if (ignoreLayout_ == ignore) return;
  ignoreLayout_ = ignore;
  Layout::MarkDirty(Owner());
}

}  // namespace engine
