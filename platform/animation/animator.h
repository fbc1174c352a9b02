// Plays an animator controller on its object: follows the transitions its boolean parameters choose,
// writes the playing clip's curves to the objects at their paths and delivers the clip's events. It
// advances in the frame's animator phase with scaled frame time, drawing or not, and an event fires exactly
// once each time the playing time passes it, however large the step and across loops.
//
// Events go to the components of the animator's own object that implement IAnimationEventReceiver, in
// component order, and then to the listeners of Events().
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animation_bindings.h"
#include "platform/animation/animator_controller.h"
#include "platform/scene/component.h"
#include "platform/scene/signal.h"

namespace engine {

class AnimationClip;
struct AnimationCurve;

class IAnimationEventReceiver {
 public:
  virtual ~IAnimationEventReceiver() = default;
  virtual void OnAnimationEvent(const std::string& name) = 0;
};

struct AnimatorStateInfo {
  std::string_view name;  // empty without a controller
  // Plays of the clip so far: 0.5 is half-way through the first, 2.25 a quarter into the third.
  float normalizedTime = 0;
  float length = 0;
  bool loop = false;
};

class Animator : public Component {
 public:
  Animator() = default;
  ~Animator() override;

  // Starts the controller's default state with its parameters at their initial values.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* Controller() const { return controller_.get(); }
  // Swaps clips by name (null clears the set). The playing state keeps its place and shows the new clip
  // from the next update; call Rebind() and Update(0) to restart it and show it at once.
  void SetOverride(std::shared_ptr<const AnimatorOverride> set);
  const AnimatorOverride* Override() const { return override_.get(); }

  // Unknown parameters are logged and ignored.
  void SetBool(std::string_view name, bool value);
  void SetBool(uint32_t id, bool value);
  bool GetBool(std::string_view name) const;
  bool GetBool(uint32_t id) const;

  // Plays `state` from `normalizedTime` at once.
  void Play(std::string_view state, float normalizedTime = 0);
  // Finds the curves' objects again and restarts: parameters at their initial values, the default state
  // from its start.
  void Rebind();
  // Takes the transition that applies, if any, then plays `dt` seconds (times the speeds). A zero-time
  // update shows the pose of the present time and fires events due at it.
  void Update(float dt);

  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed < 0 ? 0 : speed; }
  AnimatorStateInfo CurrentState() const;

  Signal<const std::string&>& Events() { return *events_; }

  // Hooks animators into the frame's animator phase; enabling the first animator does this too.
  static void Install();

 protected:
  using Component::Update;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct BoundCurve {
    const AnimationCurve* curve = nullptr;
    const AnimationBinding* binding = nullptr;
    Ref<Live> target;
  };

  void Bind();
  void Enter(int state, float time);
  int FindTransition() const;
  float NormalizedTime() const;
  void Sample();
  // False when the animator was destroyed or changed state while an event ran.
  bool FireEvents(double from, double to);
  bool Deliver(const std::string& name, uint32_t serial);

  std::shared_ptr<const AnimatorController> controller_;
  std::shared_ptr<const AnimatorOverride> override_;
  std::vector<std::shared_ptr<const AnimationClip>> clips_;  // per state, with the override applied
  std::vector<std::vector<BoundCurve>> curves_;              // per state
  std::vector<char> values_;                                 // per parameter
  std::shared_ptr<Signal<const std::string&>> events_ = std::make_shared<Signal<const std::string&>>();
  int state_ = -1;
  double time_ = 0;
  float speed_ = 1;
  bool fresh_ = false;  // no step since the state began: events at its start are still due
  bool bound_ = false;
  uint32_t serial_ = 0;  // changes with every state change and rebind
};

}  // namespace engine
