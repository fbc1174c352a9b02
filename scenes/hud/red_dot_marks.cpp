#include "scenes/hud/red_dot_marks.h"

#include "scenes/kit/kit.h"

namespace scenes::hud {

using engine::Object;

namespace {
// Set up once its fields are set: the component goes on a child that starts inactive.
template <typename T>
T& LockOn(Object& button, Games::FeatureUnlockInfo rule, Object* feature) {
  Object& lock = kit::Lock(button);
  Object& holder = Object::CreateUI("featureLock", &button);
  holder.SetActive(false);
  auto& item = holder.Add<T>();
  item.type = rule;
  item.lockGo = &lock;
  item.disableWhenLockedGo = feature;
  item.lockFeatureBtn = button.Get<engine::Button>();
  holder.SetActive(true);
  return item;
}
}  // namespace

Games::NotifyUIHandler& AddRedDot(Object& button, std::vector<Games::HandleNotifyType> handles) {
  Object& dot = kit::RedDot(button);
  dot.SetActive(false);
  // The handler sits beside the dot, on an object that stays active, so that it can show the dot again.
  Object& holder = Object::CreateUI("redDotCheck", &button);
  holder.SetActive(false);
  auto& handler = holder.Add<Games::NotifyUIHandler>();
  handler.handles = std::move(handles);
  handler.notifyGo = &dot;
  holder.SetActive(true);
  return handler;
}

Games::FeatureUnlockItem& AddFeatureLock(Object& button, Games::FeatureUnlockInfo rule, Object* feature) {
  return LockOn<Games::FeatureUnlockItem>(button, rule, feature);
}

Games::PetFeatureUnlockItem& AddPetFeatureLock(Object& button, Games::FeatureUnlockInfo rule,
                                               Object* feature) {
  return LockOn<Games::PetFeatureUnlockItem>(button, rule, feature);
}

}  // namespace scenes::hud
