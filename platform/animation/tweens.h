// The tweening library: makes tweens and sequences and runs them in the frame's tween phase.
//
//   Tweens::Move(transform, to, 0.3f).SetEase(Ease::OutBack).OnComplete([self = Ref(this)] { ... });
//
// A new tween plays at once and takes its first step in the next tween update, with scaled frame time
// unless it is set unscaled. Start values are read when a tween (or a step of a sequence) begins, after its
// delay, not when it is made. Tweens keep running on inactive objects; a tween whose target is destroyed
// ends without completing, and so does a sequence when a tween of it finds its target gone. Targets are
// held as references that notice destruction, so a tween never touches freed memory.
#pragma once

#include <functional>
#include <type_traits>

#include "platform/animation/tween.h"
#include "platform/base/math.h"
#include "platform/scene/ref.h"

namespace engine {

class Transform;
class RectTransform;

enum class RotateMode : uint8_t {
  Shortest,  // turns the short way round to the end angle
  Full,      // turns through every degree between the start and the end angle (-360 is one turn)
};

namespace detail {
// Reads and writes one animated value of a target; values of up to four floats travel as a Vec4.
struct PropertyOps {
  Vec4 (*get)(Live& target);
  void (*set)(Live& target, Vec4 value);
};
Tween MakeTargetTween(const Live& target, const PropertyOps& ops, Vec4 to, float duration);
Tween MakeFunctionTween(std::function<Vec4()> getter, std::function<void(Vec4)> setter, Vec4 to,
                        float duration);

template <typename T>
Vec4 Pack(const T& v) {
  if constexpr (std::is_same_v<T, float>)
    return {v, 0, 0, 0};
  else if constexpr (std::is_same_v<T, Vec2>)
    return {v.x, v.y, 0, 0};
  else if constexpr (std::is_same_v<T, Vec3>)
    return {v.x, v.y, v.z, 0};
  else
    return {v.r, v.g, v.b, v.a};
}
template <typename T>
T Unpack(Vec4 v) {
  if constexpr (std::is_same_v<T, float>)
    return v.x;
  else if constexpr (std::is_same_v<T, Vec2>)
    return {v.x, v.y};
  else if constexpr (std::is_same_v<T, Vec3>)
    return {v.x, v.y, v.z};
  else
    return {v.x, v.y, v.z, v.w};
}
}  // namespace detail

class Tweens {
 public:
  // World position; the Vec2 forms keep z.
  static Tween Move(Transform& target, Vec3 to, float duration);
  static Tween Move(Transform& target, Vec2 to, float duration);
  static Tween MoveX(Transform& target, float x, float duration);
  static Tween MoveY(Transform& target, float y, float duration);
  static Tween MoveLocal(Transform& target, Vec3 to, float duration);
  static Tween MoveLocal(Transform& target, Vec2 to, float duration);
  static Tween MoveLocalX(Transform& target, float x, float duration);
  static Tween MoveLocalY(Transform& target, float y, float duration);
  static Tween MoveAnchored(RectTransform& target, Vec2 to, float duration);
  static Tween MoveAnchoredX(RectTransform& target, float x, float duration);
  static Tween MoveAnchoredY(RectTransform& target, float y, float duration);
  // Hops to a world position: `count` arcs whose tops rise `power` above the straight path.
  static Tween Jump(Transform& target, Vec3 to, float power, int count, float duration);
  // Local scale.
  static Tween Scale(Transform& target, Vec3 to, float duration);
  static Tween Scale(Transform& target, float to, float duration);
  // Degrees about z, world or local.
  static Tween Rotate(Transform& target, float degrees, float duration,
                      RotateMode mode = RotateMode::Shortest);
  static Tween RotateLocal(Transform& target, float degrees, float duration,
                           RotateMode mode = RotateMode::Shortest);
  // The rect's size along both axes, whatever its anchors.
  static Tween Size(RectTransform& target, Vec2 to, float duration);

  // Any target with Alpha() and SetAlpha(float): canvas groups, graphics, sprites.
  template <typename T>
  static Tween Fade(T& target, float alpha, float duration) {
    static_assert(std::is_base_of_v<Live, T>, "a fade's target is a component or an object");
    static constexpr detail::PropertyOps ops{
        [](Live& l) { return Vec4(static_cast<T&>(l).Alpha(), 0, 0, 0); },
        [](Live& l, Vec4 v) { static_cast<T&>(l).SetAlpha(v.x); }};
    return detail::MakeTargetTween(target, ops, {alpha, 0, 0, 0}, duration);
  }
  // Any target with GetColor() and SetColor(Color).
  template <typename T>
  static Tween Tint(T& target, Color color, float duration) {
    static_assert(std::is_base_of_v<Live, T>, "a tint's target is a component or an object");
    static constexpr detail::PropertyOps ops{
        [](Live& l) { return detail::Pack(static_cast<T&>(l).GetColor()); },
        [](Live& l, Vec4 v) { static_cast<T&>(l).SetColor(detail::Unpack<Color>(v)); }};
    return detail::MakeTargetTween(target, ops, detail::Pack(color), duration);
  }

  // Swings away by `punch` and springs back to where it began. `vibrato` sets how many swings a second,
  // `elasticity` (0..1) how far each swing goes past the start.
  static Tween PunchPosition(Transform& target, Vec3 punch, float duration, int vibrato = 10,
                             float elasticity = 1);
  static Tween PunchScale(Transform& target, Vec3 punch, float duration, int vibrato = 10,
                          float elasticity = 1);
  static Tween PunchRotation(Transform& target, float degrees, float duration, int vibrato = 10,
                             float elasticity = 1);
  // Shakes by up to `strength` per axis in random directions and settles where it began. `randomness`
  // (degrees, 0..180) is how far each swing may turn from straight back; `fadeOut` shrinks the swings.
  static Tween ShakePosition(Transform& target, float duration, Vec3 strength, int vibrato = 10,
                             float randomness = 90, bool fadeOut = true);
  static Tween ShakeRotation(Transform& target, float duration, float degrees, int vibrato = 10,
                             float randomness = 90, bool fadeOut = true);
  static Tween ShakeScale(Transform& target, float duration, Vec3 strength, int vibrato = 10,
                          float randomness = 90, bool fadeOut = true);

  // A value of no target, handed to `onValue` at every step.
  static Tween Float(float from, float to, float duration, std::function<void(float)> onValue);
  // Calls `callback` after `seconds`; kill it to cancel.
  static Tween DelayedCall(float seconds, std::function<void()> callback);
  // Any float, Vec2, Vec3 or Color reached through a getter and a setter. They must stay safe to call
  // for the tween's life (capture Refs, or link the tween to the owner).
  template <typename T>
  static Tween To(std::type_identity_t<std::function<T()>> getter,
                  std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
    return detail::MakeFunctionTween([g = std::move(getter)] { return detail::Pack(g()); },
                                     [s = std::move(setter)](Vec4 v) { s(detail::Unpack<T>(v)); },
                                     detail::Pack(end), duration);
  }

  static Sequence NewSequence();

  // Kills every tween of `target`, and every sequence holding one; returns how many were killed.
  // Transform tweens belong to the transform's object.
  static int Kill(const Live& target, bool complete = false);
  static int Kill(const Transform& target, bool complete = false);
  static void KillAll(bool complete = false);
  // Tweens and sequences that are not killed, counting sequences once.
  static size_t ActiveCount();

  // The ease of every tween made afterwards that names none; OutQuad to begin with.
  static Ease DefaultEase();
  static void SetDefaultEase(Ease ease);

  // Hooks the library into the frame's tween phase; making the first tween does this too.
  static void Install();
};

}  // namespace engine
