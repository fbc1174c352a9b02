#include "scenes/hud/red_dot_marks.h"

#include "scenes/kit/kit.h"

namespace scenes::hud {

using engine::Object;

namespace {
// Set up once its fields are set: the component goes on a child that starts inactive.
template <typename T>
T& LockOn(Object& button, Games::FeatureUnlockInfo rule, Object* feature) {
  // The lock is a button of its own over the button it locks: while shown it takes the taps for its toast,
  // so a locked tab does not open.
  Object& lock = kit::Lock(button);
  // On a button with an icon and a label (a tab), the padlock takes the icon's place and the label stays
  // readable under it.
  Object* icon = button.Find("face/icon");
  Object* padlock = lock.Find("padlock");
  if (icon && padlock && button.Find("face/label"))
    kit::Placement::Between({0, 0}, {1, 1}, {30, 44, 30, 16}).Apply(*padlock->Rect(), {0, 0});
  auto& lockButton = lock.Add<engine::Button>();
  lockButton.SetPressedScale(1);
  Object& holder = Object::CreateUI("featureLock", &button);
  holder.SetActive(false);
  auto& item = holder.Add<T>();
  item.type = rule;
  item.lockGo = &lock;
  item.disableWhenLockedGo = feature;
  item.lockFeatureBtn = &lockButton;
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
