// Base of the controls the player presses. While interactable (its own flag and the canvas groups
// above it), a press shows the pressed look: the target graphic tinted and the object scaled down a
// little; a control that is not interactable shows the disabled tint and ignores presses.
#pragma once

#include "platform/canvas/graphic.h"
#include "platform/canvas/pointer_handlers.h"

namespace engine {

struct ColorBlock {
  Color normal = Color::White();
  Color pressed{0.78f, 0.78f, 0.78f, 1};
  Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool on);
  // The own flag and every canvas group above allow interaction.
  bool IsInteractable() const;
  // The graphic that shows the tint; the object's own graphic unless set.
  Graphic* TargetGraphic() const { return target_.Get(); }
  void SetTargetGraphic(Graphic* graphic);
  ColorBlock Colors() const { return colors_; }
  void SetColors(const ColorBlock& colors);
  // The scale of the pressed look, relative to the object's scale; 1 turns it off.
  float PressedScale() const { return pressedScale_; }
  void SetPressedScale(float scale) { pressedScale_ = scale; }
  bool IsPressed() const { return pressed_; }

  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetPressed(bool pressed);
  void ApplyTint();

  Ref<Graphic> target_;
  ColorBlock colors_;
  float pressedScale_ = 0.94f;
  Vec3 restingScale_{1, 1, 1};
  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace engine
