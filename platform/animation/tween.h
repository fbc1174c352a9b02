// Handles to running tweens and sequences. A handle is a small value that names a pooled tween; once the
// tween is killed (or completes and is auto-killed) every call on the handle does nothing and the queries
// answer false, so fields may keep stale handles and call Kill() freely.
//
// A tween that is placed in a sequence belongs to it: its own Pause, Play, Restart, Complete and Kill do
// nothing, and its delay and loops are fixed when it is placed. Control the sequence instead.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/animation/ease.h"

namespace engine {

class Live;
class Tween;
class Sequence;

enum class LoopType : uint8_t {
  Restart,  // every loop plays from the start
  Yoyo,     // every other loop plays backwards
};

namespace detail {
struct TweenAccess;
}

template <typename Self>
class TweenControl {
 public:
  // Not killed yet. A completed tween stays active while auto-kill is off.
  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;

  // Seconds to wait before the first loop; restarting waits again.
  Self& SetDelay(float seconds);
  // -1 loops for ever. Only before the tween has begun.
  Self& SetLoops(int count, LoopType type = LoopType::Restart);
  // Runs on unscaled frame time: the engine's time scale does not change it.
  Self& SetUnscaled(bool unscaled = true);
  // With auto-kill off a completed tween stays, so it can be restarted; kill it when done with it.
  Self& SetAutoKill(bool autoKill);
  // Ends the tween, without completing it, once `owner` is destroyed.
  Self& SetLink(const Live& owner);
  // Replaces the callback run when the tween reaches its end (also for a tween inside a sequence).
  Self& OnComplete(std::function<void()> callback);
  // Replaces the callback run after every step of the tween.
  Self& OnUpdate(std::function<void()> callback);

  Self& Pause();
  Self& Play();
  // Back to the start (start values applied again, delay included) and playing.
  Self& Restart();
  // Jumps to the end: callbacks on the way run, then the completion. Endless tweens have no end and stay.
  void Complete();
  // Ends the tween at once; its completion runs only when `complete` is asked.
  void Kill(bool complete = false);

 protected:
  TweenControl() = default;
  TweenControl(uint32_t index, uint32_t generation) : index_(index), generation_(generation) {}
  friend struct detail::TweenAccess;

  uint32_t index_ = 0;
  uint32_t generation_ = 0;  // 0: an empty handle
};

// A tween of one value, a delayed call, or a sequence seen as a step of another sequence.
class Tween : public TweenControl<Tween> {
 public:
  Tween() = default;
  // Without a call the library's default ease applies (see Tweens::SetDefaultEase). Sequences ignore it.
  Tween& SetEase(Ease ease);

 private:
  using TweenControl::TweenControl;
  friend struct detail::TweenAccess;
  friend class Sequence;
};

// Steps on a timeline. Steps are added before the sequence first plays; every step's start values are
// read when the sequence's time reaches it.
class Sequence : public TweenControl<Sequence> {
 public:
  Sequence() = default;
  operator Tween() const;

  // After everything added so far.
  Sequence& Append(const Tween& tween);
  // At the same time as the step added last.
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float at, const Tween& tween);
  // Lengthens the sequence by `seconds` of waiting.
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float at, std::function<void()> callback);
  // Seconds of one loop.
  float Duration() const;

 private:
  using TweenControl::TweenControl;
  friend struct detail::TweenAccess;
};

extern template class TweenControl<Tween>;
extern template class TweenControl<Sequence>;

}  // namespace engine
