/*
 * Keeps tweens in a pool of reusable cores and moves them every frame. Update walks the roots,
 * Advance turns frame time into a new position, and Step renders the root up to it; Render goes
 * down through the sequences, writes values and runs callbacks. A kill only marks cores dead and
 * makes their handles stale, and Sweep recycles them after the walk, so references held during a
 * step stay valid. Completing or restarting a root from its own callbacks is noted in `pending`
 * and served once rendering ends.
 */
#include "platform/animation/tween_core.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

namespace engine::detail {

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
// Requests made while a root is rendering, held as bits so that several can wait together for the
// end of Step.
constexpr uint8_t kPendingComplete = 1;
constexpr uint8_t kPendingRestart = 2;
constexpr uint8_t kPendingKill = 4;

struct PoolState {
  std::vector<std::unique_ptr<TweenCore>> cores;
  std::vector<uint32_t> free;
  std::vector<TweenCore*> running;  // roots, in the order they were made
  std::vector<TweenCore*> dead;     // killed roots whose cores wait to be reused
  // Swapped with `dead` in Sweep, so kills made during recycling go into the other list.
  std::vector<TweenCore*> recycling;
  Ease defaultEase = Ease::OutQuad;
  bool installed = false;
};

PoolState& P() {
  // Never destroyed: tweens may still be killed by static destructors of other rows.
  static PoolState* p = new PoolState;
  return *p;
}

// The root whose step is running, and whether callbacks are held back.
struct StepContext {
  TweenCore* root;
  bool silent = false;
};

// Raising the generation makes every handle to the core stale at once. The children of a sequence
// die with it, but only the root goes on the dead list; Recycle reaches the children through the
// steps.
void MarkDead(TweenCore& core) {
  core.alive = false;
  ++core.generation;
  for (TweenStep& s : core.steps)
    if (s.tween) MarkDead(*s.tween);
}

void KillNow(TweenCore& root) {
  // Lets a root enter the dead list only once. A second entry would put its index on the free list
  // twice, and two new tweens would share one core.
  if (!root.alive) return;
  MarkDead(root);
  P().dead.push_back(&root);
}

// Runs a callback that may replace itself or kill its tween; false when the step must stop.
bool Fire(std::function<void()>& slot, StepContext& ctx) {
  if (!slot || ctx.silent) return ctx.root->alive;
  // The callback is moved out before it runs, so replacing it from inside does not destroy the
  // function being executed. It goes back afterwards only if the slot is still empty.
  std::function<void()> call = std::move(slot);
  call();
  if (!slot) slot = std::move(call);
  return ctx.root->alive;
}

uint32_t Hash(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}

// Uniform in [0, 1), the same for the same seed and index.
float Noise(uint32_t seed, uint32_t index) {
  // The top 24 bits fit a float exactly, so the largest result is 16777215/16777216 and rounding
  // cannot produce 1.
  return static_cast<float>(Hash(seed ^ (index * 0x9E3779B9U)) >> 8) / 16777216.0f;
}

// Written so that e = 1 gives exactly `b` for finite values, which a + (b - a) * e may miss
// through rounding.
Vec4 Mix(Vec4 a, Vec4 b, float e) { return a * (1 - e) + b * e; }

// `vibrato` counts keys per second: 10 over 0.5 s gives 5 keys. Two is the least, one swing out
// and the key at rest.
int Keyframes(const TweenCore& c) {
  int n = static_cast<int>(static_cast<float>(c.vibrato) * c.duration);
  return std::max(n, 2);
}

// The swing offsets of a punch: out by the punch, back past the start by `elasticity`, smaller each time,
// and at rest on the last key.
Vec3 PunchKey(const TweenCore& c, int i, int n) {
  // With 5 keys and elasticity 0.5 the factors are 1, -0.4, 0.6, -0.2 and 0.
  if (i >= n - 1) return Vec3(0);
  float size = 1 - static_cast<float>(i) / static_cast<float>(n);
  if (i % 2 == 1) size *= -c.elasticity;
  return c.amount * size;
}

// The swing offsets of a shake: each swing turns back from the last one, give or take `randomness` degrees.
Vec3 ShakeKey(const TweenCore& c, int i, int n) {
  if (i >= n - 1) return Vec3(0);
  // The angle is rebuilt from the seed on each call, so a key comes out the same whether time runs
  // forwards, backwards or skips.
  float angle = Noise(c.seed, 0) * 360;
  for (int k = 1; k <= i; ++k)
    angle = angle - 180 + (Noise(c.seed, static_cast<uint32_t>(k)) * 2 - 1) * c.randomness;
  float radians = angle * kDegToRad;
  float size = c.fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(n) : 1;
  return Vec3(c.amount.x * std::cos(radians), c.amount.y * std::sin(radians),
              c.amount.z * std::cos(radians)) *
         size;
}

Vec3 SwingOffset(const TweenCore& c, float e) {
  // Both ends give no offset, and so does a NaN or an ease that overshoots 0..1, which would
  // otherwise index outside the keys.
  if (!(e < 1) || !(e > 0)) return Vec3(0);
  int n = Keyframes(c);
  float s = e * static_cast<float>(n);
  int i = std::min(static_cast<int>(s), n - 1);
  float u = s - static_cast<float>(i);
  bool shake = c.motion == Motion::Shake;
  Vec3 previous = i == 0 ? Vec3(0) : (shake ? ShakeKey(c, i - 1, n) : PunchKey(c, i - 1, n));
  Vec3 next = shake ? ShakeKey(c, i, n) : PunchKey(c, i, n);
  // Blends with a cosine so that the motion slows to a stop at each key. With the 5-key punch
  // above, e = 0.5 gives s = 2.5, halfway from key 1 (-0.4) to key 2 (0.6), so the factor is 0.1.
  float smooth = 0.5f - 0.5f * std::cos(u * 3.14159265f);
  return previous * (1 - smooth) + next * smooth;
}

Vec4 Evaluate(const TweenCore& c, float t) {
  float e = ApplyEase(c.ease, t);
  switch (c.motion) {
    case Motion::Lerp: return Mix(c.from, c.to, e);
    case Motion::Jump: {
      Vec4 v = Mix(c.from, c.to, e);
      // Each jump is one parabola over the fraction `f`, with its peak of `power` at f = 0.5. With
      // two jumps, e = 0.25 is the top of the first. At e = 1 the fraction is 0, so the path ends
      // exactly on `to`.
      float u = e * static_cast<float>(c.count);
      float f = u - std::floor(u);
      v.y += c.power * 4 * f * (1 - f);
      return v;
    }
    case Motion::Punch:
    case Motion::Shake: return c.from + Vec4(SwingOffset(c, e), 0);
  }
  return c.to;
}

// Dereferences the target unchecked; Begin calls TargetAlive first.
Vec4 Read(TweenCore& c) {
  if (c.ops) return c.ops->get(*c.target.Get());
  if (c.getter) return c.getter();
  return c.from;
}

void Write(TweenCore& c, Vec4 v) {
  if (c.ops) {
    Live& target = *c.target.Get();
    if (c.mask != 0xF) {
      // Components outside the mask are read afresh and written back unchanged, so another tween
      // can drive them at the same time. A mask of 2 changes only component 1.
      Vec4 current = c.ops->get(target);
      for (int i = 0; i < 4; ++i)
        if (!(c.mask & (1 << i))) v[i] = current[i];
    }
    c.ops->set(target, v);
  } else if (c.setter) {
    c.setter(v);
  }
}

// False, with the root killed, when the tween's target is gone.
bool TargetAlive(TweenCore& c, StepContext& ctx) {
  if (!c.hasTarget || c.target) return true;
  KillNow(*ctx.root);
  return false;
}

bool Begin(TweenCore& c, StepContext& ctx) {
  // Rewind does not clear this flag, so start values and the shake seed are taken once and reused
  // by later loops and restarts.
  c.begun = true;
  if (c.kind != TweenKind::Value) return true;
  if (!TargetAlive(c, ctx)) return false;
  if (!c.fixedFrom) c.from = Read(c);
  if (c.shortestTurn) {
    // The remainder lies in -180..180: from 350 to 10 the difference -340 becomes +20, and the
    // tween runs to 370 instead of turning back.
    float turn = std::remainder(c.to.x - c.from.x, 360.0f);
    c.to.x = c.from.x + turn;
  }
  if (c.motion == Motion::Punch || c.motion == Motion::Shake) c.to = c.from;
  if (c.motion == Motion::Shake) c.seed = Random::NextUInt();
  return true;
}

// Applies the value at `pos`, the time since the first loop began.
bool ApplyAt(TweenCore& c, float pos, StepContext& ctx) {
  if (c.kind != TweenKind::Value) return true;
  if (!TargetAlive(c, ctx)) return false;
  // A tween without duration has no progress to compute and shows its end value.
  float t = 1;
  float d = c.duration;
  if (d > 0) {
    float full = TweenPool::Full(c);
    float local = d;
    long loop = c.loops > 0 ? c.loops - 1 : 0;
    // At the full time the last loop is shown at its end. With d = 2 and 3 loops, time 5 is loop 2
    // at local time 1; at time 6 the division would give loop 3, which does not exist.
    if (pos < full) {
      loop = static_cast<long>(std::floor(pos / d));
      local = pos - static_cast<float>(loop) * d;
    }
    // Odd loops of a yoyo run backwards, so one with two loops finishes at its start value.
    if (c.loopType == LoopType::Yoyo && (loop & 1)) local = d - local;
    t = std::clamp(local / d, 0.0f, 1.0f);
  }
  Write(c, Evaluate(c, t));
  return true;
}

bool Render(TweenCore& c, float from, float to, StepContext& ctx);

bool ReachEnd(TweenCore& c, StepContext& ctx) {
  // Only roots carry the complete flag; a nested tween just runs its callback, since its sequence
  // may still play it again.
  if (!c.parent) c.complete = true;
  return Fire(c.onComplete, ctx);
}

// Puts every step that has been reached back at its start, latest first, without callbacks.
bool Rewind(TweenCore& c, StepContext& ctx) {
  if (c.kind == TweenKind::Sequence) {
    // Latest first, so when several steps drive the same property, the start value of the earliest
    // is written last and remains.
    for (size_t i = c.steps.size(); i-- > 0;)
      if (TweenCore* child = c.steps[i].tween)
        if (!Rewind(*child, ctx)) return false;
  } else if (c.begun && c.lastPos >= 0 && !ApplyAt(c, 0, ctx)) {
    return false;
  }
  // -1 means not reached since the last start. It differs from 0 so that a step of zero length is
  // still rendered once.
  c.lastPos = -1;
  c.loopStartDone = false;
  return true;
}

// One pass over the steps of a sequence, from local time `a` to `b` within one loop.
bool RenderLoop(TweenCore& c, float a, float b, StepContext& ctx) {
  if (b >= a) {
    // Callbacks fire for times in (a, b], so one on a frame boundary runs in a single step. The
    // first pass of a loop also includes its start, or a callback at 0 would be missed.
    bool inclusive = a <= 0 && !c.loopStartDone;
    c.loopStartDone = true;
    for (size_t i = 0; i < c.steps.size(); ++i) {
      TweenStep& s = c.steps[i];
      // Relies on the steps being sorted by start time, as Nest and AddCallback keep them.
      if (s.start > b) break;
      if (!s.tween) {
        if (s.start > a || (inclusive && s.start >= a))
          if (!Fire(s.callback, ctx)) return false;
        continue;
      }
      TweenCore& child = *s.tween;
      float p = std::min(b - s.start, TweenPool::Full(child));
      // A finished step is left alone. Writing its end value every frame would overwrite changes
      // made by others and keep running its update callback.
      if (child.lastPos == p) continue;
      if (!Render(child, std::max(child.lastPos, 0.0f), p, ctx)) return false;
    }
    return true;
  }
  // Backwards, the steps go in reverse so that the earlier one writes last, and callbacks fire for
  // times in [b, a). One exactly at the turn of a yoyo already ran on the way there and is not
  // repeated.
  for (size_t i = c.steps.size(); i-- > 0;) {
    TweenStep& s = c.steps[i];
    if (!s.tween) {
      if (s.start >= b && s.start < a)
        if (!Fire(s.callback, ctx)) return false;
      continue;
    }
    TweenCore& child = *s.tween;
    if (child.lastPos < 0) continue;
    float p = std::clamp(b - s.start, 0.0f, TweenPool::Full(child));
    if (child.lastPos == p) continue;
    if (!Render(child, child.lastPos, p, ctx)) return false;
  }
  return true;
}

// Crossing from loop k-1 into loop k (forwards) or from k+1 into k (backwards).
bool LoopTransition(TweenCore& c, bool forwards, StepContext& ctx) {
  if (c.loopType == LoopType::Yoyo) {
    // Marks the start as visited, so a callback at time 0 that fired on the way back does not fire
    // again when the next forward loop leaves from it.
    c.loopStartDone = true;
    return true;
  }
  if (forwards) return Rewind(c, ctx);
  // Backwards through a restart: the previous loop is seen from its end.
  bool silent = ctx.silent;
  // Plays the loop through without callbacks to put every step at its end state. The earlier value
  // is restored afterwards because an outer call may already be silent.
  ctx.silent = true;
  bool ok = Rewind(c, ctx) && RenderLoop(c, 0, c.length, ctx);
  ctx.silent = silent;
  return ok;
}

bool RenderLoops(TweenCore& c, float from, float to, StepContext& ctx) {
  float d = c.length;
  float full = TweenPool::Full(c);
  long last = c.loops < 0 ? LONG_MAX : c.loops - 1;
  auto loopOf = [&](float p) {
    // The full time belongs to the last loop rather than to one past it; the minimum guards
    // against rounding in the division.
    return p >= full ? last : std::min(static_cast<long>(std::floor(p / d)), last);
  };
  long k0 = loopOf(from);
  long k1 = loopOf(to);
  long step = to >= from ? 1 : -1;
  // Splits the move at the loop edges. With length 2, three restarting loops and a move from 1.5
  // to 4.5, the passes are 1.5 to 2, 0 to 2 and 0 to 0.5, with a transition between them.
  for (long k = k0;; k += step) {
    if (k != k0 && !LoopTransition(c, step > 0, ctx)) return false;
    // Loops passed through whole run from edge to edge exactly, whatever the rounding of k * d.
    float base = static_cast<float>(k) * d;
    float edgeA = step > 0 ? 0 : d;
    float edgeB = step > 0 ? d : 0;
    float a = k == k0 ? std::clamp(from - base, 0.0f, d) : edgeA;
    float b = k == k1 && to < full ? std::clamp(to - base, 0.0f, d) : edgeB;
    if (k == k1 && to >= full) b = d;
    bool backwards = c.loopType == LoopType::Yoyo && (k & 1);
    // Odd yoyo loops are mirrored: with length 2, local times 0.5 to 1 become 1.5 to 1, which
    // RenderLoop plays backwards.
    if (!RenderLoop(c, backwards ? d - a : a, backwards ? d - b : b, ctx)) return false;
    if (k == k1) return true;
  }
}

// Moves a tween from time `from` to `to` (since its first loop began), applying its state at `to`.
bool Render(TweenCore& c, float from, float to, StepContext& ctx) {
  if (!c.begun && !Begin(c, ctx)) return false;
  float full = TweenPool::Full(c);
  float before = c.lastPos;
  if (c.kind == TweenKind::Sequence) {
    float d = c.length;
    if (d <= 0) {
      // A sequence of zero length has no loops to divide time into, so its steps run once, when it
      // is first reached.
      if (before < 0 && !RenderLoop(c, 0, 0, ctx)) return false;
    } else if (std::isinf(d)) {
      // An infinite length comes from an endless step; there is no loop edge to cross, so time
      // passes straight through.
      if (!RenderLoop(c, from, to, ctx)) return false;
    } else if (!RenderLoops(c, from, to, ctx)) {
      return false;
    }
  } else if (!ApplyAt(c, to, ctx)) {
    return false;
  }
  c.lastPos = to;
  if (!Fire(c.onUpdate, ctx)) return false;
  // Completion runs on crossing the full time, after the update callback. `before` was taken ahead
  // of the change to `lastPos`, and its -1 for a fresh tween lets one of zero length complete too.
  if (to >= full && before < full) return ReachEnd(c, ctx);
  return true;
}

// Renders a root from where it stands to `to`, then serves what its callbacks asked for.
void Step(TweenCore& root, float to) {
  StepContext ctx{&root};
  float from = std::max(root.lastPos, 0.0f);
  root.position = to;
  root.rendering = true;
  Render(root, from, to, ctx);
  root.rendering = false;
  if (!root.alive) return;

  uint8_t pending = root.pending;
  // Cleared before the requests are served, because Complete may enter Step again and would
  // otherwise serve them twice.
  root.pending = 0;
  // The kill bit stands for a kill with completion, so it completes first; a plain kill takes
  // effect at once, even while rendering. A restart asked for in the completion callback clears
  // `complete` before the auto-kill test below, so the tween lives on.
  if (pending & (kPendingComplete | kPendingKill)) TweenPool::Complete(root);
  if (root.alive && (pending & kPendingKill)) KillNow(root);
  if (root.alive && (pending & kPendingRestart)) TweenPool::Restart(root);
  if (!root.alive) return;
  if (root.complete && root.autoKill) {
    KillNow(root);
    return;
  }
  // An endless tween keeps its clock small; two loops keep the direction of a yoyo.
  float d = root.kind == TweenKind::Sequence ? root.length : root.duration;
  if (root.loops < 0 && d > 0 && std::isfinite(d) && root.position >= 2 * d) {
    // With d = 2 and position 9, wrap is 8 and the clock goes to 1. `lastPos` moves by the same
    // amount, so the next step starts where this one ended.
    float wrap = 2 * d * std::floor(root.position / (2 * d));
    root.position -= wrap;
    root.lastPos -= wrap;
  }
}

void Advance(TweenCore& root, float dt) {
  if (!root.playing || root.complete) return;
  if (root.delayElapsed < root.delay) {
    root.delayElapsed += dt;
    if (root.delayElapsed < root.delay) return;
    // Time beyond the delay is not lost: with a delay of 1, 0.9 elapsed and a step of 0.25, the
    // tween starts with 0.15.
    dt = root.delayElapsed - root.delay;
    root.delayElapsed = root.delay;
  }
  Step(root, std::min(root.position + dt, TweenPool::Full(root)));
}

// Looks through nested steps as well, so one matching child is enough to select the whole root.
bool Uses(const TweenCore& c, LiveToken target) {
  if (c.hasTarget && c.target.SlotIndex() == target.slot && c.target.SlotGeneration() == target.generation)
    return true;
  for (const TweenStep& s : c.steps)
    if (s.tween && Uses(*s.tween, target)) return true;
  return false;
}

void Recycle(TweenCore& c) {
  for (TweenStep& s : c.steps)
    if (s.tween) Recycle(*s.tween);
  // The index and the raised generation survive the reset; starting the generation afresh would
  // let old handles match a later tween.
  uint32_t index = c.index;
  uint32_t generation = c.generation;
  std::vector<TweenStep> steps = std::move(c.steps);
  steps.clear();
  c = TweenCore();
  c.index = index;
  c.generation = generation;
  c.steps = std::move(steps);  // keeps its capacity for the next sequence
  // Released last, since the reset destroys captured callbacks whose destructors may create
  // tweens; they must not be given this core while it is being cleared.
  P().free.push_back(index);
}

void Sweep() {
  auto& p = P();
  // Drops dead roots and tweens that have since been nested. This comes before recycling, because
  // a core reused while its old entry remained would be listed twice and advanced twice a frame.
  std::erase_if(p.running, [](TweenCore* c) { return !c->alive || c->parent; });
  // Destroying captured callbacks may kill or make tweens; take the batch first.
  p.recycling.swap(p.dead);
  for (TweenCore* c : p.recycling) Recycle(*c);
  p.recycling.clear();
}

}  // namespace

TweenCore& TweenPool::Create(TweenKind kind) {
  auto& p = P();
  Install();
  TweenCore* c;
  if (!p.free.empty()) {
    c = p.cores[p.free.back()].get();
    p.free.pop_back();
  } else {
    // Cores are allocated one by one, so growing the vector does not move those already in use.
    p.cores.push_back(std::make_unique<TweenCore>());
    c = p.cores.back().get();
    c->index = static_cast<uint32_t>(p.cores.size() - 1);
  }
  c->kind = kind;
  c->alive = true;
  c->ease = p.defaultEase;
  p.running.push_back(c);
  return *c;
}

TweenCore* TweenPool::Resolve(uint32_t index, uint32_t generation) {
  auto& cores = P().cores;
  if (generation == 0 || index >= cores.size()) return nullptr;
  TweenCore* c = cores[index].get();
  // A reused core is alive but has another generation, so an old handle to it resolves to null.
  return c->alive && c->generation == generation ? c : nullptr;
}

TweenCore& TweenPool::Root(TweenCore& core) {
  TweenCore* c = &core;
  while (c->parent) c = c->parent;
  return *c;
}

float TweenPool::Full(const TweenCore& c) {
  float d = c.kind == TweenKind::Sequence ? c.length : c.duration;
  if (std::isinf(d)) return d;
  // An endless tween without duration counts as 0 long and so completes on its first step instead
  // of running for ever.
  if (c.loops < 0) return d > 0 ? kInfinity : 0;
  return d * static_cast<float>(c.loops);
}

void TweenPool::Kill(TweenCore& root, bool complete) {
  if (!root.alive) return;
  if (complete) {
    if (root.rendering) {
      root.pending |= kPendingKill;
      return;
    }
    // An endless tween is left unchanged by this and then simply killed. Auto-kill may already
    // have ended the root here, which KillNow tolerates.
    Complete(root);
  }
  KillNow(root);
}

void TweenPool::Complete(TweenCore& root) {
  if (!root.alive || root.complete) return;
  if (root.rendering) {
    root.pending |= kPendingComplete;
    return;
  }
  float full = Full(root);
  if (std::isinf(full)) return;
  // Skips what is left of the delay, so the jump goes straight to the end.
  root.delayElapsed = root.delay;
  Step(root, full);
}

void TweenPool::Restart(TweenCore& root) {
  if (!root.alive) return;
  if (root.rendering) {
    root.pending |= kPendingRestart;
    return;
  }
  StepContext ctx{&root};
  root.rendering = true;
  bool ok = Rewind(root, ctx);
  root.rendering = false;
  // A target was gone during the rewind, and the root has been killed.
  if (!ok) return;
  root.position = 0;
  root.delayElapsed = 0;
  root.complete = false;
  root.playing = true;
}

bool TweenPool::Nest(TweenCore& sequence, TweenCore& child, float at) {
  const char* problem = nullptr;
  if (sequence.kind != TweenKind::Sequence)
    problem = "not a sequence";
  else if (sequence.begun || sequence.parent)
    problem = "the sequence has begun or belongs to another sequence";
  else if (child.parent || child.begun)
    problem = "the tween has begun or belongs to another sequence";
  for (TweenCore* s = &sequence; s && !problem; s = s->parent)
    if (s == &child) problem = "a sequence cannot hold itself";
  if (problem) {
    Log::Warning(std::string("Tween not added to the sequence: ") + problem);
    return false;
  }
  child.parent = &sequence;
  // The child's delay becomes part of its place on the timeline: inserted at 1 with a delay of
  // 0.5, it starts at 1.5. The delay is then cleared so that it does not count twice.
  float start = std::max(at, 0.0f) + child.delay;
  child.delay = child.delayElapsed = 0;
  // upper_bound places a new step after those with the same start, so simultaneous steps run in
  // the order they were added.
  auto it = std::upper_bound(sequence.steps.begin(), sequence.steps.end(), start,
                             [](float t, const TweenStep& s) { return t < s.start; });
  sequence.steps.insert(it, TweenStep{start, &child, {}});
  // Counts all loops of the child, so these must be set before nesting; an endless child makes the
  // length infinite.
  sequence.length = std::max(sequence.length, start + Full(child));
  sequence.lastInsert = start;
  return true;
}

void TweenPool::AddCallback(TweenCore& sequence, float at, std::function<void()> callback) {
  if (sequence.kind != TweenKind::Sequence) return;
  if (sequence.begun || sequence.parent) {
    Log::Warning("Callback not added: the sequence has begun or belongs to another sequence");
    return;
  }
  at = std::max(at, 0.0f);
  auto it = std::upper_bound(sequence.steps.begin(), sequence.steps.end(), at,
                             [](float t, const TweenStep& s) { return t < s.start; });
  sequence.steps.insert(it, TweenStep{at, nullptr, std::move(callback)});
  // A callback placed beyond the last step lengthens the sequence, so that its time is reached.
  sequence.length = std::max(sequence.length, at);
}

int TweenPool::KillTarget(LiveToken target, bool complete) {
  auto& running = P().running;
  int killed = 0;
  // The count is fixed up front and entries are read by index, because completion callbacks may
  // add tweens and reallocate the list. Tweens added that way are not visited.
  size_t n = running.size();
  for (size_t i = 0; i < n; ++i) {
    TweenCore* c = running[i];
    if (!c->alive || c->parent || !Uses(*c, target)) continue;
    Kill(*c, complete);
    // Counts roots: a sequence with several tweens on the target adds one.
    ++killed;
  }
  return killed;
}

void TweenPool::KillAll(bool complete) {
  auto& running = P().running;
  size_t n = running.size();
  for (size_t i = 0; i < n; ++i) {
    TweenCore* c = running[i];
    if (c->alive && !c->parent) Kill(*c, complete);
  }
}

// Includes paused tweens and completed ones kept by auto-kill off; a sequence counts as one.
size_t TweenPool::ActiveCount() {
  size_t n = 0;
  for (TweenCore* c : P().running)
    if (c->alive && !c->parent) ++n;
  return n;
}

Ease TweenPool::DefaultEase() { return P().defaultEase; }
void TweenPool::SetDefaultEase(Ease ease) { P().defaultEase = ease; }

void TweenPool::Install() {
  auto& p = P();
  if (p.installed) return;
  p.installed = true;
  World::AddPhaseHook(FramePhase::Tweens, [] { Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
}

void TweenPool::Update(float scaled, float unscaled) {
  auto& running = P().running;
  // Tweens made during this update take their first step in the next one.
  size_t n = running.size();
  for (size_t i = 0; i < n; ++i) {
    TweenCore* c = running[i];
    if (!c->alive || c->parent) continue;
    // Tested before the advance and regardless of its state, so paused, delayed and completed
    // tweens also end when their owner or target is gone.
    if ((c->link.checked && !c->link.Alive()) || (c->hasTarget && !c->target)) {
      KillNow(*c);
      continue;
    }
    Advance(*c, c->unscaled ? unscaled : scaled);
  }
  // Comes after the loop because the walk still uses pointers to cores killed on the way. Tweens
  // killed between updates also wait until here to be recycled.
  Sweep();
}

}  // namespace engine::detail
