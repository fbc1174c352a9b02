/*
 * Moves a content rectangle behind a viewport in answer to drags, the wheel and direct position
 * requests. Each path first refreshes the view and content bounds, measured in the viewport's
 * space, then asks how far a proposed move would leave a gap and corrects it by movement type.
 * Drag handlers place the content directly and only raise a flag; the late update springs or
 * glides it once that flag is down, and measures velocity while it is up. The late update also
 * compares bounds and position with those of the previous frame to decide whether listeners are
 * told.
 */
#include "platform/canvas/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/object.h"
#include "platform/scene/time.h"

namespace engine {

namespace {
// How far content dragged past its end follows the pointer: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
  // An empty view would make the division below meaningless. For a view of 1000, content 100 past
  // its end is shown about 52 past it, and content 1000 past is shown about 355; the result never
  // reaches the view size.
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
         (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards `target`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // The floor keeps omega finite when the elasticity is set to zero.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  float k = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * k;
  float next = target + (change + temp) * k;
  // The product is positive only when the step went past the target from the side it started on;
  // the content then lands exactly on the target and its speed drops to zero.
  if ((target - current) * (next - target) > 0) {
    next = target;
    velocity = dt > 0 ? (next - target) / dt : 0;
  }
  return next;
}
}  // namespace

RectTransform* ScrollRect::Content() const { return content_ ? content_->Rect() : nullptr; }
// The owning object is what is kept, and the rect is looked up from it on each use.
void ScrollRect::SetContent(RectTransform* content) { content_ = content ? &content->Owner() : nullptr; }

RectTransform* ScrollRect::Viewport() const { return viewport_ ? viewport_->Rect() : Rect(); }
void ScrollRect::SetViewport(RectTransform* viewport) { viewport_ = viewport ? &viewport->Owner() : nullptr; }

Vec2 ScrollRect::ToViewport(Vec2 canvasPoint) const {
  RectTransform* view = Viewport();
  return view ? view->InverseTransformPoint(canvasPoint) : canvasPoint;
}

void ScrollRect::UpdateBounds() {
  RectTransform* view = Viewport();
  RectTransform* content = Content();
  if (!view) return;
  engine::Rect v = view->LocalRect();
  view_ = {v.Min(), v.Max()};
  if (!content) {
    contentBounds_ = view_;
    return;
  }
  // All four corners are converted, because a rotated or scaled content has no fixed corner that
  // is the smallest in the viewport's space.
  Vec2 corners[4];
  content->WorldCorners(corners);
  Bounds b{ToViewport(corners[0]), ToViewport(corners[0])};
  for (int i = 1; i < 4; ++i) {
    Vec2 p = ToViewport(corners[i]);
    b.min = glm::min(b.min, p);
    b.max = glm::max(b.max, p);
  }
  Vec2 size = b.Size(), centre = (b.min + b.max) * 0.5f;
  // Positive where the content is smaller than the view. With a view of 0..400, content at
  // 300..400 and pivot y 1, the excess is 300, the centre goes from 350 to 200 and the bounds
  // become 0..400: the box grows away from the pivot, so the content counts as resting at the top.
  Vec2 excess = view_.Size() - size;
  for (int axis = 0; axis < 2; ++axis)
    if (excess[axis] > 0) {
      centre[axis] -= excess[axis] * (content->Pivot()[axis] - 0.5f);
      size[axis] = view_.Size()[axis];
    }
  contentBounds_ = {centre - size * 0.5f, centre + size * 0.5f};
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset{0, 0};
  if (movement_ == MovementType::Unrestricted) return offset;
  // The bounds are shifted by the proposed move instead of being measured again, so the caller can
  // test a position before setting it. With a view of 0..400 and content at -600..400, a delta of
  // -50 in y leaves a gap of 50 at the top and returns +50.
  Vec2 min = contentBounds_.min + delta, max = contentBounds_.max + delta;
  if (horizontal_) {
    float minOffset = view_.min.x - min.x, maxOffset = view_.max.x - max.x;
    // The tolerance keeps rounding errors from counting as a gap, which would keep the spring
    // awake.
    if (minOffset < -0.001f)
      offset.x = minOffset;
    else if (maxOffset > 0.001f)
      offset.x = maxOffset;
  }
  // Vertically the top wins: content shorter than the view rests against its top.
  if (vertical_) {
    float minOffset = view_.min.y - min.y, maxOffset = view_.max.y - max.y;
    if (maxOffset > 0.001f)
      offset.y = maxOffset;
    else if (minOffset < -0.001f)
      offset.y = minOffset;
  }
  return offset;
}

void ScrollRect::SetContentPosition(Vec2 position) {
  RectTransform* content = Content();
  if (!content) return;
  Vec2 current = content->AnchoredPosition();
  // A locked axis keeps its current coordinate, whatever the drag, wheel or glide worked out for
  // it.
  if (!horizontal_) position.x = current.x;
  if (!vertical_) position.y = current.y;
  if (position != current) {
    content->SetAnchoredPosition(position);
    UpdateBounds();
  }
}

// Reads the bounds as last refreshed and does not measure them again.
Vec2 ScrollRect::NormalizedPosition() const {
  Vec2 out{0, 0};
  for (int axis = 0; axis < 2; ++axis) {
    float hidden = contentBounds_.Size()[axis] - view_.Size()[axis];
    // Nothing is hidden, so there is no range to divide by; the answer is one end or the other.
    if (hidden <= 0)
      out[axis] = view_.min[axis] > contentBounds_.min[axis] ? 1.0f : 0.0f;
    else
      out[axis] = (view_.min[axis] - contentBounds_.min[axis]) / hidden;
  }
  return out;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
  SetNormalizedAlong(0, position.x);
  SetNormalizedAlong(1, position.y);
}

void ScrollRect::SetNormalizedAlong(int axis, float value) {
  RectTransform* content = Content();
  if (!content) return;
  // The target is worked out from the bounds, so they must match the present layout. With a view
  // of 0..400 and content at -600..400, 600 is hidden: value 1 wants the content's lower edge at
  // -600 and moves nothing, while value 0 wants it at 0 and moves the content up by 600. Values
  // outside 0..1 are not clamped.
  UpdateBounds();
  float hidden = contentBounds_.Size()[axis] - view_.Size()[axis];
  float targetMin = view_.min[axis] - value * hidden;
  Vec2 anchored = content->AnchoredPosition();
  float moved = anchored[axis] + targetMin - contentBounds_.min[axis];
  if (std::abs(moved - anchored[axis]) > 0.01f) {
    anchored[axis] = moved;
    content->SetAnchoredPosition(anchored);
    // A glide left running would carry the content off the position just asked for.
    velocity_[axis] = 0;
    UpdateBounds();
  }
}

// Gliding content stops here, before a drag has begun.
void ScrollRect::OnInitializePotentialDrag(const PointerEventData&) { velocity_ = {0, 0}; }

void ScrollRect::OnBeginDrag(const PointerEventData& event) {
  RectTransform* content = Content();
  if (!content || !IsActiveAndEnabled()) return;
  UpdateBounds();
  // From the press, so that the content stays under the finger that began the drag.
  pointerStart_ = ToViewport(event.pressPosition);
  contentStart_ = content->AnchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEventData& event) {
  RectTransform* content = Content();
  if (!dragging_ || !content || !IsActiveAndEnabled()) return;
  UpdateBounds();
  // Worked out from the start of the drag and not from the last event, so rubber-band resistance
  // does not add up from one event to the next.
  Vec2 position = contentStart_ + (ToViewport(event.position) - pointerStart_);
  Vec2 offset = CalculateOffset(position - content->AnchoredPosition());
  position += offset;
  // The offset has just brought the content back to its end; elastic movement then lets it out
  // again by the damped distance. Dragged 100 too far in a view of 1000, it ends about 52 past the
  // end.
  if (movement_ == MovementType::Elastic)
    for (int axis = 0; axis < 2; ++axis)
      if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], view_.Size()[axis]);
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(const PointerEventData& event) {
  RectTransform* content = Content();
  if (!content || !IsActiveAndEnabled()) return;
  UpdateBounds();
  // The wheel turned away from the user brings the top (or the left end) into view.
  float step = -event.wheelY * wheelStep_;
  Vec2 position = content->AnchoredPosition();
  if (vertical_)
    position.y += step;
  else
    position.x += step;
  // Only clamped content is held at its end here. Elastic content may overshoot and is pulled back
  // by the late update.
  if (movement_ == MovementType::Clamped) position += CalculateOffset(position - content->AnchoredPosition());
  SetContentPosition(position);
}

void ScrollRect::OnDisable() {
  // Drag events that still arrive after the component is enabled again are ignored until a new
  // drag begins.
  dragging_ = false;
  velocity_ = {0, 0};
}

void ScrollRect::LateUpdate() {
  RectTransform* content = Content();
  if (!content) return;
  // Unscaled time, so scrolling ignores the game speed.
  float dt = Time::UnscaledDeltaTime();
  UpdateBounds();
  Vec2 offset = CalculateOffset({0, 0});
  if (!dragging_ && dt > 0 && (offset != Vec2{0, 0} || velocity_ != Vec2{0, 0})) {
    Vec2 position = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      // The spring comes before inertia, so stretched content returns even with inertia off. Each
      // axis is handled alone: one may spring while the other glides.
      if (movement_ == MovementType::Elastic && offset[axis] != 0) {
        float speed = velocity_[axis];
        position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity_, dt);
        if (std::abs(speed) < 1) speed = 0;
        velocity_[axis] = speed;
      } else if (inertia_) {
        // Raising the rate to dt makes the slowdown independent of the frame rate: at 0.135, a
        // speed of 1000 is 135 after one second. Below 1 unit per second it is cut to zero, since
        // the decay alone would never end.
        velocity_[axis] *= std::pow(deceleration_, dt);
        if (std::abs(velocity_[axis]) < 1) velocity_[axis] = 0;
        position[axis] += velocity_[axis] * dt;
      } else {
        velocity_[axis] = 0;
      }
    }
    if (movement_ == MovementType::Clamped) {
      offset = CalculateOffset(position - content->AnchoredPosition());
      position += offset;
    }
    SetContentPosition(position);
  }
  if (dragging_ && inertia_ && dt > 0) {
    // Must run before the previous position is overwritten below. The blend smooths jittery
    // pointer input: at 60 frames a second a sixth of the difference is taken over, and from 0.1
    // seconds up all of it.
    Vec2 measured = (content->AnchoredPosition() - prevPosition_) / dt;
    velocity_ += (measured - velocity_) * std::min(dt * 10, 1.0f);
  }
  Vec2 anchored = content->AnchoredPosition();
  if (!(view_ == prevView_) || !(contentBounds_ == prevContent_) || anchored != prevPosition_) {
    // Stored before the dispatch, so a listener that moves the content causes another notification
    // in the next frame.
    prevView_ = view_;
    prevContent_ = contentBounds_;
    prevPosition_ = anchored;
    onValueChanged_.Dispatch(NormalizedPosition());
  }
}

}  // namespace engine
