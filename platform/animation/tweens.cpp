/*
 * Builds tweens by taking a pooled TweenCore, filling in its fields and returning a handle to it;
 * nothing here advances a tween. Factories with a target go through MakeValue, which pairs the
 * target with a table of get and set functions and a mask of the components to write. Motion,
 * swing and turn settings are added to the core afterwards, before the pool's next update first
 * steps it. Start values are left for the pool to read, except in Float, which supplies its own.
 * Killing, counting and the default ease are passed straight to TweenPool, which holds that state.
 */
#include "platform/animation/tweens.h"

#include <algorithm>

#include "platform/animation/tween_core.h"
#include "platform/scene/object.h"

namespace engine {

using detail::Motion;
using detail::PropertyOps;
using detail::TweenAccess;
using detail::TweenCore;
using detail::TweenKind;
using detail::TweenPool;

namespace {

// The cast is unchecked, so the tables below may only be paired with a target that really is an
// Object. The transform factories keep to this by passing t.Owner() and not the transform itself.
Transform& TransformOf(Live& l) { return static_cast<Object&>(l).GetTransform(); }

// Cores keep a pointer to their table, so these live at namespace scope and outlast every tween.
// Three-component values ride in a Vec4 with w at 0, which the setter drops again.
constexpr PropertyOps kPosition{[](Live& l) { return Vec4(TransformOf(l).Position(), 0); },
                                [](Live& l, Vec4 v) { TransformOf(l).SetPosition(Vec3(v)); }};
constexpr PropertyOps kLocalPosition{[](Live& l) { return Vec4(TransformOf(l).LocalPosition(), 0); },
                                     [](Live& l, Vec4 v) { TransformOf(l).SetLocalPosition(Vec3(v)); }};
constexpr PropertyOps kLocalScale{[](Live& l) { return Vec4(TransformOf(l).LocalScale(), 0); },
                                  [](Live& l, Vec4 v) { TransformOf(l).SetLocalScale(Vec3(v)); }};
// An angle travels in x alone; both rotation tables and the factories that use them must agree on
// that.
constexpr PropertyOps kRotation{[](Live& l) { return Vec4(TransformOf(l).Rotation(), 0, 0, 0); },
                                [](Live& l, Vec4 v) { TransformOf(l).SetRotation(v.x); }};
constexpr PropertyOps kLocalRotation{[](Live& l) { return Vec4(TransformOf(l).LocalRotation(), 0, 0, 0); },
                                     [](Live& l, Vec4 v) { TransformOf(l).SetLocalRotation(v.x); }};
// The rect is looked up on every call instead of being kept. Without one, reads give zero and
// writes do nothing.
constexpr PropertyOps kAnchoredPosition{[](Live& l) {
                                          RectTransform* r = static_cast<Object&>(l).Rect();
                                          return r ? Vec4(r->AnchoredPosition(), 0, 0) : Vec4(0);
                                        },
                                        [](Live& l, Vec4 v) {
                                          if (RectTransform* r = static_cast<Object&>(l).Rect())
                                            r->SetAnchoredPosition(Vec2(v));
                                        }};
constexpr PropertyOps kRectSize{[](Live& l) {
                                  RectTransform* r = static_cast<Object&>(l).Rect();
                                  return r ? Vec4(r->Size(), 0, 0) : Vec4(0);
                                },
                                [](Live& l, Vec4 v) {
                                  if (RectTransform* r = static_cast<Object&>(l).Rect()) r->SetSize(Vec2(v));
                                }};

// One bit per Vec4 component, x lowest: kXY is 1 | 2 = 3, and kAll sets all four.
constexpr uint8_t kX = 1;
constexpr uint8_t kY = 2;
constexpr uint8_t kXY = 3;
constexpr uint8_t kAll = 0xF;

// Common start of every tween with a target. `ops` is stored by address, so it must have static
// lifetime; a negative duration becomes 0.
TweenCore& MakeValue(const Live& target, const PropertyOps& ops, Vec4 to, float duration,
                     uint8_t mask = kAll) {
  TweenCore& c = TweenPool::Create(TweenKind::Value);
  c.hasTarget = true;
  // Callers may hold the target as const, but the setter in `ops` needs to write to it, so
  // constness is dropped here.
  c.target = Ref<Live>(const_cast<Live*>(&target));
  c.ops = &ops;
  c.to = to;
  c.mask = mask;
  c.duration = std::max(duration, 0.0f);
  return c;
}

Tween Made(const TweenCore& c) { return TweenAccess::Handle<Tween>(c); }

Tween Transform3(Transform& t, const PropertyOps& ops, Vec3 to, float duration, uint8_t mask = kAll) {
  return Made(MakeValue(t.Owner(), ops, Vec4(to, 0), duration, mask));
}

// Punches and shakes have no end value: `to` stays zero and `amount` carries the size of the
// swing. A vibrato of 0 or less is raised to 1.
Tween Swing(Transform& t, const PropertyOps& ops, Motion motion, Vec3 amount, float duration, int vibrato) {
  TweenCore& c = MakeValue(t.Owner(), ops, Vec4(0), duration);
  c.motion = motion;
  c.amount = amount;
  c.vibrato = std::max(vibrato, 1);
  return Made(c);
}

Tween Punch(Transform& t, const PropertyOps& ops, Vec3 punch, float duration, int vibrato, float elasticity) {
  Tween tween = Swing(t, ops, Motion::Punch, punch, duration, vibrato);
  // The handle is used unchecked because its tween was made one line earlier and nothing has run
  // since that could kill it.
  TweenAccess::Core(tween)->elasticity = std::clamp(elasticity, 0.0f, 1.0f);
  return tween;
}

Tween Shake(Transform& t, const PropertyOps& ops, Vec3 strength, float duration, int vibrato,
            float randomness, bool fadeOut) {
  Tween tween = Swing(t, ops, Motion::Shake, strength, duration, vibrato);
  TweenCore* c = TweenAccess::Core(tween);
  // Degrees, held to the half turn that the header promises: 250 is stored as 180.
  c->randomness = std::clamp(randomness, 0.0f, 180.0f);
  c->fadeOut = fadeOut;
  return tween;
}

// The end angle is stored exactly as given. For the shortest mode only a flag is set, since the
// way round depends on a start angle that is not known until the tween begins.
Tween Turn(Transform& t, const PropertyOps& ops, float degrees, float duration, RotateMode mode) {
  TweenCore& c = MakeValue(t.Owner(), ops, {degrees, 0, 0, 0}, duration);
  c.shortestTurn = mode == RotateMode::Shortest;
  return Made(c);
}

}  // namespace

namespace detail {
Tween MakeTargetTween(const Live& target, const PropertyOps& ops, Vec4 to, float duration) {
  return Made(MakeValue(target, ops, to, duration));
}

// Leaves hasTarget false, so the tween is tied to no object and the two functions must stay
// callable for its whole life. A null getter needs fixedFrom set by the caller, as Float does.
Tween MakeFunctionTween(std::function<Vec4()> getter, std::function<void(Vec4)> setter, Vec4 to,
                        float duration) {
  TweenCore& c = TweenPool::Create(TweenKind::Value);
  c.getter = std::move(getter);
  c.setter = std::move(setter);
  c.to = to;
  c.duration = std::max(duration, 0.0f);
  return Made(c);
}
}  // namespace detail

Tween Tweens::Move(Transform& t, Vec3 to, float d) { return Transform3(t, kPosition, to, d); }
// The 0 for z is only filler. Moving to (4, 5) from z = 7 stores (4, 5, 0) with mask 3, so z is
// not written and stays 7.
Tween Tweens::Move(Transform& t, Vec2 to, float d) { return Transform3(t, kPosition, Vec3(to, 0), d, kXY); }
// With a single bit in the mask, a MoveX and a MoveY can run on one transform together, each with
// its own duration and ease.
Tween Tweens::MoveX(Transform& t, float x, float d) { return Transform3(t, kPosition, Vec3(x, 0, 0), d, kX); }
Tween Tweens::MoveY(Transform& t, float y, float d) { return Transform3(t, kPosition, Vec3(0, y, 0), d, kY); }
Tween Tweens::MoveLocal(Transform& t, Vec3 to, float d) { return Transform3(t, kLocalPosition, to, d); }
Tween Tweens::MoveLocal(Transform& t, Vec2 to, float d) {
  return Transform3(t, kLocalPosition, Vec3(to, 0), d, kXY);
}
Tween Tweens::MoveLocalX(Transform& t, float x, float d) {
  return Transform3(t, kLocalPosition, Vec3(x, 0, 0), d, kX);
}
Tween Tweens::MoveLocalY(Transform& t, float y, float d) {
  return Transform3(t, kLocalPosition, Vec3(0, y, 0), d, kY);
}
// The target recorded is the owning object, not the rect; the table finds the rect again through
// that object.
Tween Tweens::MoveAnchored(RectTransform& t, Vec2 to, float d) {
  return Transform3(t, kAnchoredPosition, Vec3(to, 0), d, kXY);
}
Tween Tweens::MoveAnchoredX(RectTransform& t, float x, float d) {
  return Transform3(t, kAnchoredPosition, Vec3(x, 0, 0), d, kX);
}
Tween Tweens::MoveAnchoredY(RectTransform& t, float y, float d) {
  return Transform3(t, kAnchoredPosition, Vec3(0, y, 0), d, kY);
}

Tween Tweens::Jump(Transform& t, Vec3 to, float power, int count, float d) {
  TweenCore& c = MakeValue(t.Owner(), kPosition, Vec4(to, 0), d);
  c.motion = Motion::Jump;
  c.power = power;
  // At least one arc, so a count of 0 still gives a single hop.
  c.count = std::max(count, 1);
  return Made(c);
}

Tween Tweens::Scale(Transform& t, Vec3 to, float d) { return Transform3(t, kLocalScale, to, d); }
Tween Tweens::Scale(Transform& t, float to, float d) { return Transform3(t, kLocalScale, Vec3(to), d); }

Tween Tweens::Rotate(Transform& t, float degrees, float d, RotateMode mode) {
  return Turn(t, kRotation, degrees, d, mode);
}
Tween Tweens::RotateLocal(Transform& t, float degrees, float d, RotateMode mode) {
  return Turn(t, kLocalRotation, degrees, d, mode);
}

Tween Tweens::Size(RectTransform& t, Vec2 to, float d) {
  return Transform3(t, kRectSize, Vec3(to, 0), d, kXY);
}

Tween Tweens::PunchPosition(Transform& t, Vec3 punch, float d, int vibrato, float elasticity) {
  return Punch(t, kLocalPosition, punch, d, vibrato, elasticity);
}
Tween Tweens::PunchScale(Transform& t, Vec3 punch, float d, int vibrato, float elasticity) {
  return Punch(t, kLocalScale, punch, d, vibrato, elasticity);
}
// The degrees go in x, where the rotation table reads its angle; y and z stay zero and have no
// effect.
Tween Tweens::PunchRotation(Transform& t, float degrees, float d, int vibrato, float elasticity) {
  return Punch(t, kLocalRotation, Vec3(degrees, 0, 0), d, vibrato, elasticity);
}

Tween Tweens::ShakePosition(Transform& t, float d, Vec3 strength, int vibrato, float randomness,
                            bool fadeOut) {
  return Shake(t, kLocalPosition, strength, d, vibrato, randomness, fadeOut);
}
Tween Tweens::ShakeRotation(Transform& t, float d, float degrees, int vibrato, float randomness,
                            bool fadeOut) {
  return Shake(t, kLocalRotation, Vec3(degrees, 0, 0), d, vibrato, randomness, fadeOut);
}
Tween Tweens::ShakeScale(Transform& t, float d, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
  return Shake(t, kLocalScale, strength, d, vibrato, randomness, fadeOut);
}

// From 2 to 5 is stored as (2, 0, 0, 0) and (5, 0, 0, 0), and the wrapper hands only x to
// `onValue`. `onValue` must not be empty, since calling an empty std::function throws.
Tween Tweens::Float(float from, float to, float d, std::function<void(float)> onValue) {
  Tween tween = detail::MakeFunctionTween(
      nullptr, [call = std::move(onValue)](Vec4 v) { call(v.x); }, {to, 0, 0, 0}, d);
  TweenCore* c = TweenAccess::Core(tween);
  // Marks the start value as given. Without it the start would have to be read through the getter,
  // which is null here.
  c->fixedFrom = true;
  c->from = {from, 0, 0, 0};
  return tween;
}

// An interval animates nothing; it only lasts `seconds` and the callback is its completion
// handler. Negative times become 0, and even then the callback waits for a tween update instead of
// running inside this call.
Tween Tweens::DelayedCall(float seconds, std::function<void()> callback) {
  TweenCore& c = TweenPool::Create(TweenKind::Interval);
  c.duration = std::max(seconds, 0.0f);
  c.onComplete = std::move(callback);
  return Made(c);
}

Sequence Tweens::NewSequence() {
  return TweenAccess::Handle<Sequence>(TweenPool::Create(TweenKind::Sequence));
}

int Tweens::Kill(const Live& target, bool complete) {
  return TweenPool::KillTarget(LiveToken::Of(&target), complete);
}
// Uses the owner because that is the target MakeValue recorded for transform tweens.
int Tweens::Kill(const Transform& target, bool complete) { return Kill(target.Owner(), complete); }
void Tweens::KillAll(bool complete) { TweenPool::KillAll(complete); }
size_t Tweens::ActiveCount() { return TweenPool::ActiveCount(); }

Ease Tweens::DefaultEase() { return TweenPool::DefaultEase(); }
void Tweens::SetDefaultEase(Ease ease) { TweenPool::SetDefaultEase(ease); }
void Tweens::Install() { TweenPool::Install(); }

}  // namespace engine
