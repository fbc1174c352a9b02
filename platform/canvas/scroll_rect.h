// Scrolls a content rectangle inside a viewport by drag and by the mouse wheel. Released content glides
// on and slows down (inertia); at the ends it either stops (clamped), stretches and springs back
// (elastic), or goes on (unrestricted). A drag that starts on a button inside scrolls the list.
#pragma once

#include "platform/canvas/pointer_handlers.h"
#include "platform/scene/component.h"
#include "platform/scene/signal.h"

namespace engine {

class RectTransform;

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  RectTransform* Content() const;
  void SetContent(RectTransform* content);
  // The visible window; the scroll rect's own rectangle unless set.
  RectTransform* Viewport() const;
  void SetViewport(RectTransform* viewport);
  bool Horizontal() const { return horizontal_; }
  void SetHorizontal(bool on) { horizontal_ = on; }
  bool Vertical() const { return vertical_; }
  void SetVertical(bool on) { vertical_ = on; }
  MovementType Movement() const { return movement_; }
  void SetMovement(MovementType type) { movement_ = type; }
  // Seconds the elastic spring takes to bring the content back.
  float Elasticity() const { return elasticity_; }
  void SetElasticity(float seconds) { elasticity_ = seconds; }
  bool Inertia() const { return inertia_; }
  void SetInertia(bool on) { inertia_ = on; }
  // The fraction of its speed the gliding content keeps after one second.
  float DecelerationRate() const { return deceleration_; }
  void SetDecelerationRate(float rate) { deceleration_ = rate; }
  // Canvas units the content moves per wheel notch.
  float WheelStep() const { return wheelStep_; }
  void SetWheelStep(float units) { wheelStep_ = units; }

  // Canvas units per second of the content.
  Vec2 Velocity() const { return velocity_; }
  void SetVelocity(Vec2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {0, 0}; }
  bool IsDragging() const { return dragging_; }

  // 0..1 along each axis: x 0 shows the left end, y 1 shows the top.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  void SetVerticalNormalizedPosition(float y) { SetNormalizedAlong(1, y); }
  void SetHorizontalNormalizedPosition(float x) { SetNormalizedAlong(0, x); }
  // Raised with the normalized position when the content moved or the bounds changed.
  Signal<Vec2>& OnValueChanged() { return onValueChanged_; }

  void OnInitializePotentialDrag(const PointerEventData& event) override;
  void OnBeginDrag(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData& event) override;
  void OnScroll(const PointerEventData& event) override;

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct Bounds {
    Vec2 min{0, 0}, max{0, 0};
    Vec2 Size() const { return max - min; }
    bool operator==(const Bounds&) const = default;
  };
  // Viewport and content bounds in the viewport's space; content smaller than the view counts as
  // view-sized, placed by its pivot.
  void UpdateBounds();
  // How far the content must move to be back in bounds after moving by `delta`.
  Vec2 CalculateOffset(Vec2 delta) const;
  void SetContentPosition(Vec2 position);
  void SetNormalizedAlong(int axis, float value);
  Vec2 ToViewport(Vec2 canvasPoint) const;

  Ref<Object> content_;
  Ref<Object> viewport_;
  bool horizontal_ = false;
  bool vertical_ = true;
  MovementType movement_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float deceleration_ = 0.135f;
  float wheelStep_ = 100;

  Vec2 velocity_{0, 0};
  bool dragging_ = false;
  Vec2 pointerStart_{0, 0};
  Vec2 contentStart_{0, 0};
  Bounds view_, contentBounds_;
  Bounds prevView_, prevContent_;
  Vec2 prevPosition_{0, 0};
  Signal<Vec2> onValueChanged_;
};

}  // namespace engine
