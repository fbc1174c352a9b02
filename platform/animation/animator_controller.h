// An animator controller: states that each play a clip, boolean parameters, and transitions between
// states driven by those parameters. A controller is an asset shared by every animator that uses it.
// Switching states is immediate (no blending).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimationClip;

struct AnimatorCondition {
  std::string parameter;
  bool value = true;
};

struct AnimatorParameter {
  std::string name;
  uint32_t id = 0;
  bool initial = false;
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;
  float speed = 1;
};

struct AnimatorTransition {
  static constexpr int kAnyState = -1;
  int from = kAnyState;
  int to = 0;
  std::vector<std::pair<int, bool>> conditions;  // parameter index and the value it needs
  std::optional<float> exitTime;                 // normalized time the state must have played
};

class AnimatorController {
 public:
  explicit AnimatorController(std::string name = {});
  const std::string& Name() const { return name_; }

  AnimatorController& AddBool(std::string name, bool initial = false);
  // The first state added is the default one.
  AnimatorController& AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1);
  AnimatorController& SetDefaultState(std::string_view name);
  // Leaves `from` for `to` once every condition holds and, with an exit time, once the state has played that
  // far (in plays of its clip: 1 is the end of the first play). Names that do not exist are logged and the
  // transition is left out.
  AnimatorController& AddTransition(std::string_view from, std::string_view to,
                                    std::vector<AnimatorCondition> conditions,
                                    std::optional<float> exitTime = std::nullopt);
  // From whatever state is playing, except `to` itself; checked before the playing state's transitions.
  AnimatorController& AddAnyStateTransition(std::string_view to, std::vector<AnimatorCondition> conditions);

  const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
  const std::vector<AnimatorState>& States() const { return states_; }
  const std::vector<AnimatorTransition>& Transitions() const { return transitions_; }
  int DefaultState() const { return defaultState_; }
  int FindState(std::string_view name) const;
  int FindParameter(std::string_view name) const;
  int FindParameter(uint32_t id) const;

  // The identifier of a parameter name; the same name always gives the same identifier.
  static uint32_t ParameterId(std::string_view name);

 private:
  bool AddTransitionAt(int from, std::string_view to, std::vector<AnimatorCondition> conditions,
                       std::optional<float> exitTime);

  std::string name_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorState> states_;
  std::vector<AnimatorTransition> transitions_;
  int defaultState_ = -1;
};

// An override set: plays other clips in place of a controller's clips, matched by the original clip's name
// (an attack set per weapon, a digging set per tool).
class AnimatorOverride {
 public:
  explicit AnimatorOverride(std::string name = {});
  const std::string& Name() const { return name_; }

  AnimatorOverride& Replace(std::string original, std::shared_ptr<const AnimationClip> clip);
  // The clip to play in place of `original`, or null when the set keeps it.
  std::shared_ptr<const AnimationClip> Find(std::string_view original) const;

 private:
  std::string name_;
  std::vector<std::pair<std::string, std::shared_ptr<const AnimationClip>>> clips_;
};

}  // namespace engine
