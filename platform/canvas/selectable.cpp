/*
 * Shows a control's state through the tint of its target graphic and the scale of its object.
 * Presses, disabling and a cleared interactable flag all go through one pressed-state switch,
 * which changes the scale and then refreshes the tint.
 */
#include "platform/canvas/selectable.h"

#include "platform/canvas/canvas_group.h"
#include "platform/scene/object.h"

namespace engine {

void Selectable::Awake() {
  if (!target_) target_ = Get<Graphic>();
}

void Selectable::OnEnable() { ApplyTint(); }

void Selectable::OnDisable() {
  // Releases first, so the object does not stay shrunk while the control is disabled.
  SetPressed(false);
  if (Graphic* g = target_.Get()) g->SetTint(Color::White());
}

void Selectable::SetInteractable(bool on) {
  interactable_ = on;
  if (!on) SetPressed(false);
  ApplyTint();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(Owner()); }

void Selectable::SetTargetGraphic(Graphic* graphic) {
  if (Graphic* old = target_.Get(); old && old != graphic) old->SetTint(Color::White());
  target_ = graphic;
  ApplyTint();
}

void Selectable::SetColors(const ColorBlock& colors) {
  colors_ = colors;
  ApplyTint();
}

void Selectable::OnPointerDown(const PointerEventData&) {
  if (IsInteractable()) SetPressed(true);
}

void Selectable::OnPointerUp(const PointerEventData&) { SetPressed(false); }

void Selectable::SetPressed(bool pressed) {
  // Guards the saved scale: a second press would otherwise store 0.94 as the resting scale and
  // shrink the object to about 0.88.
  if (pressed_ == pressed) return;
  pressed_ = pressed;
  Transform& t = GetTransform();
  if (pressed) {
    restingScale_ = t.LocalScale();
    t.SetLocalScale(restingScale_ * pressedScale_);
  } else {
    t.SetLocalScale(restingScale_);
  }
  ApplyTint();
}

void Selectable::ApplyTint() {
  Graphic* g = target_.Get();
  if (!g) return;
  g->SetTint(!interactable_ ? colors_.disabled : pressed_ ? colors_.pressed : colors_.normal);
}

}  // namespace engine
