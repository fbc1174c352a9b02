/*
 * Implements the tween and sequence handles as thin calls onto the pool. Each method first
 * resolves its handle to a core and does nothing when that fails, then either sets a field of the
 * core or passes the work to TweenPool. Playback control goes through RootCore, so it has no
 * effect on a tween inside a sequence, while the playing and complete queries climb to the root
 * and answer for the whole sequence. Sequence building ends in TweenPool::Nest and AddCallback,
 * which check whether steps may still be added.
 */
#include "platform/animation/tween.h"

#include <algorithm>

#include "platform/animation/tween_core.h"
#include "platform/base/log.h"

namespace engine {

using detail::TweenAccess;
using detail::TweenCore;
using detail::TweenPool;

namespace {
// The core when the handle names a tween that is not inside a sequence.
template <typename H>
TweenCore* RootCore(const H& handle) {
  // Null both for a stale handle and for a nested tween, so callers need a single test.
  TweenCore* c = TweenAccess::Core(handle);
  return c && !c->parent ? c : nullptr;
}
}  // namespace

template <typename Self>
bool TweenControl<Self>::IsActive() const {
  return TweenAccess::Core(static_cast<const Self&>(*this)) != nullptr;
}

template <typename Self>
bool TweenControl<Self>::IsPlaying() const {
  TweenCore* c = TweenAccess::Core(static_cast<const Self&>(*this));
  if (!c) return false;
  TweenCore& root = TweenPool::Root(*c);
  return root.playing && !root.complete;
}

template <typename Self>
bool TweenControl<Self>::IsComplete() const {
  TweenCore* c = TweenAccess::Core(static_cast<const Self&>(*this));
  return c && TweenPool::Root(*c).complete;
}

// Refused once the tween is nested because Nest has already added the delay to the step's start
// time.
template <typename Self>
Self& TweenControl<Self>::SetDelay(float seconds) {
  Self& self = static_cast<Self&>(*this);
  if (TweenCore* c = TweenAccess::Core(self)) {
    if (c->parent || c->begun)
      Log::Warning("SetDelay ignored: the tween has begun or belongs to a sequence");
    else
      c->delay = std::max(seconds, 0.0f);
  }
  return self;
}

template <typename Self>
Self& TweenControl<Self>::SetLoops(int count, LoopType type) {
  Self& self = static_cast<Self&>(*this);
  if (TweenCore* c = TweenAccess::Core(self)) {
    if (c->parent || c->begun) {
      Log::Warning("SetLoops ignored: the tween has begun or belongs to a sequence");
    } else {
      // Negative counts become -1, endless, and 0 becomes 1: -5 gives -1, 0 gives 1, 3 stays 3.
      c->loops = count < 0 ? -1 : std::max(count, 1);
      c->loopType = type;
    }
  }
  return self;
}

// The pool reads this flag on roots only; a nested tween follows the clock of its sequence.
template <typename Self>
Self& TweenControl<Self>::SetUnscaled(bool unscaled) {
  Self& self = static_cast<Self&>(*this);
  if (TweenCore* c = TweenAccess::Core(self)) c->unscaled = unscaled;
  return self;
}

template <typename Self>
Self& TweenControl<Self>::SetAutoKill(bool autoKill) {
  Self& self = static_cast<Self&>(*this);
  if (TweenCore* c = TweenAccess::Core(self)) c->autoKill = autoKill;
  return self;
}

// Keeps a token rather than a pointer to the owner. The pool tests it on roots before each
// advance, so a paused tween is ended as well.
template <typename Self>
Self& TweenControl<Self>::SetLink(const Live& owner) {
  Self& self = static_cast<Self&>(*this);
  if (TweenCore* c = TweenAccess::Core(self)) c->link = LiveToken::Of(&owner);
  return self;
}

template <typename Self>
Self& TweenControl<Self>::OnComplete(std::function<void()> callback) {
  Self& self = static_cast<Self&>(*this);
  if (TweenCore* c = TweenAccess::Core(self)) c->onComplete = std::move(callback);
  return self;
}

template <typename Self>
Self& TweenControl<Self>::OnUpdate(std::function<void()> callback) {
  Self& self = static_cast<Self&>(*this);
  if (TweenCore* c = TweenAccess::Core(self)) c->onUpdate = std::move(callback);
  return self;
}

template <typename Self>
Self& TweenControl<Self>::Pause() {
  Self& self = static_cast<Self&>(*this);
  if (TweenCore* c = RootCore(self)) c->playing = false;
  return self;
}

template <typename Self>
Self& TweenControl<Self>::Play() {
  Self& self = static_cast<Self&>(*this);
  if (TweenCore* c = RootCore(self)) c->playing = true;
  return self;
}

template <typename Self>
Self& TweenControl<Self>::Restart() {
  Self& self = static_cast<Self&>(*this);
  if (TweenCore* c = RootCore(self)) TweenPool::Restart(*c);
  return self;
}

template <typename Self>
void TweenControl<Self>::Complete() {
  if (TweenCore* c = RootCore(static_cast<Self&>(*this))) TweenPool::Complete(*c);
}

template <typename Self>
void TweenControl<Self>::Kill(bool complete) {
  if (TweenCore* c = RootCore(static_cast<Self&>(*this))) TweenPool::Kill(*c, complete);
}

// The member definitions live in this source file, so both handle types are instantiated here to
// match the extern declarations in the header.
template class TweenControl<Tween>;
template class TweenControl<Sequence>;

Tween& Tween::SetEase(Ease ease) {
  if (TweenCore* c = TweenAccess::Core(*this)) c->ease = ease;
  return *this;
}

// The result has the same index and generation and so names the same core; nothing is copied in
// the pool.
Sequence::operator Tween() const { return Tween(index_, generation_); }

namespace {
// Warns only when the sequence itself is active; building on a stale sequence handle stays silent.
TweenCore* NestTarget(const Sequence& s, const Tween& t) {
  TweenCore* child = TweenAccess::Core(t);
  if (TweenAccess::Core(s) && !child)
    Log::Warning("Tween not added to the sequence: the tween is not active");
  return child;
}
}  // namespace

// The current length is the insertion time: after a step of 1 s, a step of 2 s starts at 1 and the
// length becomes 3. A delay on the added tween moves its start further.
Sequence& Sequence::Append(const Tween& tween) {
  TweenCore* seq = TweenAccess::Core(*this);
  if (TweenCore* child = NestTarget(*this, tween); seq && child) TweenPool::Nest(*seq, *child, seq->length);
  return *this;
}

// The time comes from the last nested tween and includes that tween's delay. Intervals and
// callbacks do not move it.
Sequence& Sequence::Join(const Tween& tween) {
  TweenCore* seq = TweenAccess::Core(*this);
  if (TweenCore* child = NestTarget(*this, tween); seq && child)
    TweenPool::Nest(*seq, *child, seq->lastInsert);
  return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
  TweenCore* seq = TweenAccess::Core(*this);
  if (TweenCore* child = NestTarget(*this, tween); seq && child) TweenPool::Nest(*seq, *child, at);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (TweenCore* seq = TweenAccess::Core(*this)) {
    if (seq->begun || seq->parent)
      Log::Warning("Interval not added: the sequence has begun or belongs to another sequence");
    else
      seq->length += std::max(seconds, 0.0f);
  }
  return *this;
}

// Placed at the present end without making the sequence longer, so a step appended next starts at
// the same time as the callback.
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (TweenCore* seq = TweenAccess::Core(*this))
    TweenPool::AddCallback(*seq, seq->length, std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
  if (TweenCore* seq = TweenAccess::Core(*this)) TweenPool::AddCallback(*seq, at, std::move(callback));
  return *this;
}

// Excludes the sequence's own delay and loops. It is infinite once an endless tween has been
// nested, and 0 for a stale handle.
float Sequence::Duration() const {
  TweenCore* seq = TweenAccess::Core(*this);
  return seq ? seq->length : 0;
}

}  // namespace engine
