/*
 * Builds the data an animator plays from: a controller's parameters, states and transitions, and a
 * set of clip replacements. The Add calls return the object for chaining, log a bad request and
 * leave the lists as they were. Transitions turn names into indices at the moment they are added,
 * so the states and parameters they mention must already be there. Those indices stay right
 * because these methods only append to the lists.
 */
#include "platform/animation/animator_controller.h"

#include "platform/animation/animation_clip.h"
#include "platform/base/log.h"

namespace engine {

AnimatorController::AnimatorController(std::string name) : name_(std::move(name)) {}

// The cast to unsigned char keeps bytes above 127 from being sign-extended into the upper bits of
// the hash. The multiplication wraps modulo 2^32, and an empty name gives the starting value
// 2166136261.
uint32_t AnimatorController::ParameterId(std::string_view name) {
  uint32_t h = 2166136261u;  // FNV-1a
  for (char c : name) {
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return h;
}

AnimatorController& AnimatorController::AddBool(std::string name, bool initial) {
  if (FindParameter(name) >= 0) {
    Log::Error("Animator controller '" + name_ + "': parameter '" + name + "' is added twice");
    return *this;
  }
  // Computed before the push because the braces below are evaluated left to right: after the move
  // `name` no longer holds the text to hash.
  uint32_t id = ParameterId(name);
  parameters_.push_back({std::move(name), id, initial});
  return *this;
}

AnimatorController& AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip,
                                                 float speed) {
  if (FindState(name) >= 0 || !clip) {
    Log::Error("Animator controller '" + name_ + "': state '" + name + "' is added twice or has no clip");
    return *this;
  }
  // A negative speed is stored as 0, so a state does not play backwards.
  states_.push_back({std::move(name), std::move(clip), speed < 0 ? 0 : speed});
  // Acts only on the first state, while the index is still -1; a default chosen later is kept when
  // more states follow.
  if (defaultState_ < 0) defaultState_ = 0;
  return *this;
}

AnimatorController& AnimatorController::SetDefaultState(std::string_view name) {
  int state = FindState(name);
  if (state < 0)
    Log::Error("Animator controller '" + name_ + "': no state '" + std::string(name) + "'");
  else
    defaultState_ = state;
  return *this;
}

// Only the source state is checked here; the target and the conditions are resolved in
// AddTransitionAt.
AnimatorController& AnimatorController::AddTransition(std::string_view from, std::string_view to,
                                                      std::vector<AnimatorCondition> conditions,
                                                      std::optional<float> exitTime) {
  int source = FindState(from);
  if (source < 0) {
    Log::Error("Animator controller '" + name_ + "': no state '" + std::string(from) + "'");
    return *this;
  }
  AddTransitionAt(source, to, std::move(conditions), exitTime);
  return *this;
}

AnimatorController& AnimatorController::AddAnyStateTransition(std::string_view to,
                                                              std::vector<AnimatorCondition> conditions) {
  AddTransitionAt(AnimatorTransition::kAnyState, to, std::move(conditions), std::nullopt);
  return *this;
}

bool AnimatorController::AddTransitionAt(int from, std::string_view to,
                                         std::vector<AnimatorCondition> conditions,
                                         std::optional<float> exitTime) {
  // The transition is put together in a local and appended only when every name resolved, so a
  // failure halfway through the conditions leaves no partial entry.
  AnimatorTransition t;
  t.from = from;
  t.to = FindState(to);
  t.exitTime = exitTime;
  if (t.to < 0) {
    Log::Error("Animator controller '" + name_ + "': no state '" + std::string(to) + "'");
    return false;
  }
  for (auto& c : conditions) {
    int parameter = FindParameter(c.parameter);
    if (parameter < 0) {
      Log::Error("Animator controller '" + name_ + "': no parameter '" + c.parameter + "'");
      return false;
    }
    t.conditions.emplace_back(parameter, c.value);
  }
  transitions_.push_back(std::move(t));
  return true;
}

int AnimatorController::FindState(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindParameter(uint32_t id) const {
  for (size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].id == id) return static_cast<int>(i);
  return -1;
}

AnimatorOverride::AnimatorOverride(std::string name) : name_(std::move(name)) {}

// Replacing the same name again overwrites its entry. A null clip makes Find answer null, the same
// answer as for a name with no entry.
AnimatorOverride& AnimatorOverride::Replace(std::string original, std::shared_ptr<const AnimationClip> clip) {
  for (auto& entry : clips_)
    if (entry.first == original) {
      entry.second = std::move(clip);
      return *this;
    }
  clips_.emplace_back(std::move(original), std::move(clip));
  return *this;
}

std::shared_ptr<const AnimationClip> AnimatorOverride::Find(std::string_view original) const {
  for (auto& entry : clips_)
    if (entry.first == original) return entry.second;
  return nullptr;
}

}  // namespace engine
