/*
 * Plays a controller's states on an object. Once per frame, in the AnimatorEvents phase, a shared
 * hook calls Update on the enabled animators: it binds if needed, takes at most one transition,
 * advances the time, writes the sampled curves and then fires the events passed. Bind resolves
 * curves to targets and must run before clips_ or curves_ are read, which bound_ tracks. Writes
 * and event handlers can call back into the animator or destroy it, so the loops compare serial_,
 * which Bind and Enter change, and stop when it differs.
 */
#include "platform/animation/animator.h"

#include <cmath>

#include "platform/animation/animation_clip.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

namespace engine {

namespace {

// The enabled animators, in the order they were enabled; disabled ones leave a null until the next frame.
std::vector<Animator*>& EnabledAnimators() {
  static auto* list = new std::vector<Animator*>;
  return *list;
}

// Nulls the entry instead of erasing it, because this may run while the hook in Install walks the
// list by index; the hook erases the nulls afterwards.
void Forget(Animator* animator) {
  for (Animator*& a : EnabledAnimators())
    if (a == animator) a = nullptr;
}

// Where in its clip a state stands after `time` seconds of play.
float ClipTime(const AnimationClip& clip, double time) {
  double length = clip.Length();
  if (length <= 0) return 0;
  // With a 2 s clip, 5 s of play is 1 s into a looping clip, but the end, 2 s, of one that does
  // not loop.
  if (clip.Loop()) return static_cast<float>(std::fmod(time, length));
  return static_cast<float>(std::min(time, length));
}

}  // namespace

Animator::~Animator() { Forget(this); }

void Animator::Install() {
  static bool installed = [] {
    World::AddPhaseHook(FramePhase::AnimatorEvents, [] {
      auto& list = EnabledAnimators();
      float dt = Time::DeltaTime();
      // Animators enabled during this phase start in the next frame.
      size_t n = list.size();
      for (size_t i = 0; i < n; ++i)
        if (Animator* a = list[i]) a->Update(dt);
      std::erase(list, nullptr);
    });
    return true;
  }();
  (void)installed;
}

void Animator::OnEnable() {
  Install();
  EnabledAnimators().push_back(this);
}

void Animator::OnDisable() { Forget(this); }

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  // clips_ and curves_ still hold the previous controller's data until the next Bind; bound_ keeps
  // them from being read.
  bound_ = false;
  values_.clear();
  if (!controller_) {
    state_ = -1;
    ++serial_;
    return;
  }
  for (const AnimatorParameter& p : controller_->Parameters()) values_.push_back(p.initial);
  Enter(controller_->DefaultState(), 0);
}

// The current state and its time are kept; the next Update or Play binds the replacement clips.
void Animator::SetOverride(std::shared_ptr<const AnimatorOverride> set) {
  if (set == override_) return;
  override_ = std::move(set);
  bound_ = false;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (!controller_) return;
  int p = controller_->FindParameter(name);
  if (p < 0) {
    Log::Warning("Animator on '" + Owner().Name() + "': no parameter '" + std::string(name) + "'");
    return;
  }
  values_[p] = value;
}

void Animator::SetBool(uint32_t id, bool value) {
  if (!controller_) return;
  int p = controller_->FindParameter(id);
  if (p < 0) {
    Log::Warning("Animator on '" + Owner().Name() + "': no parameter with id " + std::to_string(id));
    return;
  }
  values_[p] = value;
}

bool Animator::GetBool(std::string_view name) const {
  int p = controller_ ? controller_->FindParameter(name) : -1;
  return p >= 0 && values_[p];
}

bool Animator::GetBool(uint32_t id) const {
  int p = controller_ ? controller_->FindParameter(id) : -1;
  return p >= 0 && values_[p];
}

void Animator::Play(std::string_view state, float normalizedTime) {
  int index = controller_ ? controller_->FindState(state) : -1;
  if (index < 0) {
    Log::Warning("Animator on '" + Owner().Name() + "': no state '" + std::string(state) + "'");
    return;
  }
  // clips_ must be current before the length is read below, since an override can give the state a
  // clip of another length.
  if (!bound_) Bind();
  normalizedTime = std::max(normalizedTime, 0.0f);
  Enter(index, normalizedTime * clips_[index]->Length());
  // Enter sets fresh_, so this has to follow it. A start at 0 still fires events at time 0 in the
  // next Update; a start further in skips an event exactly at that point.
  fresh_ = normalizedTime == 0;
  Sample();
}

void Animator::Rebind() {
  if (!controller_) return;
  Bind();
  for (size_t i = 0; i < values_.size(); ++i) values_[i] = controller_->Parameters()[i].initial;
  Enter(controller_->DefaultState(), 0);
}

void Animator::Bind() {
  bound_ = true;
  ++serial_;
  const auto& states = controller_->States();
  clips_.resize(states.size());
  curves_.resize(states.size());
  for (size_t i = 0; i < states.size(); ++i) {
    std::shared_ptr<const AnimationClip> clip = override_ ? override_->Find(states[i].clip->Name()) : nullptr;
    clips_[i] = clip ? clip : states[i].clip;
    auto& bound = curves_[i];
    bound.clear();
    for (const AnimationCurve& curve : clips_[i]->Curves()) {
      // A path with no object is skipped: clips may animate parts some objects do not have.
      Object* object = curve.path.empty() ? &Owner() : Owner().Find(curve.path);
      if (!object) continue;
      AnimationBindings::Resolved r = AnimationBindings::Resolve(curve.property, *object);
      if (!r.binding) {
        if (!AnimationBindings::Known(curve.property))
          Log::Error("Clip '" + clips_[i]->Name() + "' keys the unknown property '" + curve.property + "'");
        continue;
      }
      // The pointer goes into the clip's own curve list, so it holds as long as clips_ keeps the
      // clip and no curve is added to it.
      bound.push_back({&curve, r.binding, Ref<Live>(r.target)});
    }
  }
}

void Animator::Enter(int state, float time) {
  state_ = state;
  time_ = time;
  fresh_ = true;
  ++serial_;
}

int Animator::FindTransition() const {
  const auto& transitions = controller_->Transitions();
  // The first pass tries the transitions from any state, the second those from the current one, so
  // the former win whatever their place in the list.
  for (int pass = 0; pass < 2; ++pass) {
    for (const AnimatorTransition& t : transitions) {
      bool any = t.from == AnimatorTransition::kAnyState;
      if (pass == 0 ? !any : t.from != state_) continue;
      // Without this, a condition that stays true would restart the state in every frame.
      if (any && t.to == state_) continue;
      bool hold = true;
      for (auto [parameter, value] : t.conditions) hold = hold && (values_[parameter] != 0) == value;
      if (!hold) continue;
      // Counted in clip lengths and not wrapped: with a 2 s clip an exit time of 1.5 is reached
      // after 3 s, in the second loop.
      if (t.exitTime && NormalizedTime() < *t.exitTime) continue;
      return t.to;
    }
  }
  return -1;
}

float Animator::NormalizedTime() const {
  if (state_ < 0 || !bound_) return 0;
  double length = clips_[state_]->Length();
  return length > 0 ? static_cast<float>(time_ / length) : 1;
}

void Animator::Update(float dt) {
  if (!controller_ || state_ < 0) return;
  if (!bound_) Bind();
  int next = FindTransition();
  if (next >= 0) Enter(next, 0);
  double from = time_;
  time_ += static_cast<double>(std::max(dt, 0.0f)) * speed_ * controller_->States()[state_].speed;
  Ref<Animator> self(this);
  uint32_t serial = serial_;
  Sample();
  // self is tested before serial_ is read, as a write may have destroyed this animator. After a
  // change of state, from no longer belongs to the clip now playing.
  if (!self || serial_ != serial) return;
  FireEvents(from, time_);
}

void Animator::Sample() {
  if (state_ < 0 || !bound_) return;
  Ref<Animator> self(this);
  uint32_t serial = serial_;
  float t = ClipTime(*clips_[state_], time_);
  auto& bound = curves_[state_];
  for (size_t i = 0; i < bound.size(); ++i) {
    BoundCurve& b = bound[i];
    Live* target = b.target.Get();
    if (!target) continue;  // destroyed since the animator was bound
    b.binding->write(*target, AnimationClip::Sample(*b.curve, t, b.binding->stepped));
    // A write may deactivate objects, whose handlers may rebind or destroy this animator.
    if (!self || serial_ != serial) return;
  }
}

// Fires the events in (from, to], so one that falls on a frame boundary fires once. After Enter
// the range also includes from, so that events at time 0 are not lost. Returns false once a
// handler has destroyed the animator or changed its state.
bool Animator::FireEvents(double from, double to) {
  bool inclusive = fresh_;
  // Cleared before any handler runs, since one may call Play and set it again.
  fresh_ = false;
  // Holding the clip keeps the event names alive while handlers run, whatever they destroy.
  std::shared_ptr<const AnimationClip> clip = clips_[state_];
  const auto& events = clip->Events();
  if (events.empty()) return true;
  uint32_t serial = serial_;
  auto due = [&](double t) { return (t > from || (inclusive && t >= from)) && t <= to; };
  double length = clip->Length();
  if (!clip->Loop() || length <= 0) {
    for (const AnimationEvent& e : events)
      if (due(e.time) && !Deliver(e.name, serial)) return false;
    return true;
  }
  auto first = static_cast<long>(std::floor(from / length));
  auto last = static_cast<long>(std::floor(to / length));
  // Each loop's events are placed on the unwrapped play time. With a 1 s clip going from 0.9 to
  // 1.2, loops 0 and 1 are checked, and an event at 0.1 is due at 1.1.
  for (long loop = first; loop <= last; ++loop) {
    for (const AnimationEvent& e : events) {
      double t = static_cast<double>(loop) * length + e.time;
      if (t > to) break;
      if (due(t) && !Deliver(e.name, serial)) return false;
    }
  }
  return true;
}

bool Animator::Deliver(const std::string& name, uint32_t serial) {
  Ref<Animator> self(this);
  auto& components = Owner().Components();
  for (size_t i = 0; i < components.size(); ++i) {
    Component* c = components[i].get();
    if (c->IsDestroying()) continue;
    if (auto* receiver = dynamic_cast<IAnimationEventReceiver*>(c)) {
      receiver->OnAnimationEvent(name);
      if (!self || serial_ != serial) return false;
    }
  }
  // The signal outlives this animator while it dispatches, whatever a listener destroys.
  std::shared_ptr<Signal<const std::string&>> events = events_;
  events->Dispatch(name);
  return self && serial_ == serial;
}

AnimatorStateInfo Animator::CurrentState() const {
  if (!controller_ || state_ < 0) return {};
  const AnimatorState& s = controller_->States()[state_];
  const AnimationClip& clip = bound_ ? *clips_[state_] : *s.clip;
  float length = clip.Length();
  // time_ is neither wrapped nor clamped, so this passes 1 in a looping clip and after the end of
  // one that does not loop.
  float normalized = length > 0 ? static_cast<float>(time_ / length) : 1;
  return {s.name, normalized, length, clip.Loop()};
}

}  // namespace engine
