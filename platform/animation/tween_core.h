// The pooled state behind tween handles, and the pool that runs it. Only the animation folder includes this.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/animation/ease.h"
#include "platform/animation/tween.h"
#include "platform/animation/tweens.h"
#include "platform/base/math.h"
#include "platform/scene/ref.h"

namespace engine::detail {

enum class TweenKind : uint8_t { Value, Sequence, Interval };
enum class Motion : uint8_t { Lerp, Jump, Punch, Shake };

struct TweenCore;

// A step of a sequence: a tween, or a callback when `tween` is null.
struct TweenStep {
  float start = 0;
  TweenCore* tween = nullptr;
  std::function<void()> callback;
};

struct TweenCore {
  uint32_t index = 0;
  uint32_t generation = 1;
  TweenKind kind = TweenKind::Value;
  bool alive = false;
  bool playing = true;
  bool begun = false;
  bool complete = false;
  bool unscaled = false;
  bool autoKill = true;
  bool rendering = false;      // a step of this root runs: its callbacks are on the stack
  bool loopStartDone = false;  // callbacks at the start of the current loop have run
  uint8_t pending = 0;         // requests made from the tween's own callbacks
  Ease ease = Ease::OutQuad;
  LoopType loopType = LoopType::Restart;
  int loops = 1;
  float delay = 0;
  float delayElapsed = 0;
  float duration = 0;
  float position = 0;  // roots: time since the first loop began
  float lastPos = -1;  // time last applied; -1 before the start
  TweenCore* parent = nullptr;
  LiveToken link;
  std::function<void()> onComplete;
  std::function<void()> onUpdate;

  // Value tweens.
  Motion motion = Motion::Lerp;
  bool hasTarget = false;
  bool fixedFrom = false;  // the start value is given, not read
  bool shortestTurn = false;
  uint8_t mask = 0xF;  // components written; the others keep the target's current value
  Ref<Live> target;
  const PropertyOps* ops = nullptr;
  std::function<Vec4()> getter;
  std::function<void(Vec4)> setter;
  Vec4 from{0};
  Vec4 to{0};
  Vec3 amount{0};  // punch vector or shake strength
  float power = 0;
  int count = 1;
  int vibrato = 10;
  float elasticity = 1;
  float randomness = 90;
  bool fadeOut = true;
  uint32_t seed = 0;

  // Sequences.
  std::vector<TweenStep> steps;  // sorted by start
  float length = 0;              // one loop
  float lastInsert = 0;
};

class TweenPool {
 public:
  static TweenCore& Create(TweenKind kind);
  static TweenCore* Resolve(uint32_t index, uint32_t generation);
  static TweenCore& Root(TweenCore& core);

  static void Kill(TweenCore& root, bool complete);
  static void Complete(TweenCore& root);
  static void Restart(TweenCore& root);
  // Places `child` in `sequence` at `at`; false (logged) when the tweens cannot be joined so.
  static bool Nest(TweenCore& sequence, TweenCore& child, float at);
  static void AddCallback(TweenCore& sequence, float at, std::function<void()> callback);
  static float Full(const TweenCore& core);

  static int KillTarget(LiveToken target, bool complete);
  static void KillAll(bool complete);
  static size_t ActiveCount();
  static Ease DefaultEase();
  static void SetDefaultEase(Ease ease);
  static void Install();
  static void Update(float scaled, float unscaled);
};

struct TweenAccess {
  template <typename H>
  static H Handle(const TweenCore& core) {
    return H(core.index, core.generation);
  }
  template <typename H>
  static TweenCore* Core(const H& handle) {
    return TweenPool::Resolve(handle.index_, handle.generation_);
  }
};

}  // namespace engine::detail
