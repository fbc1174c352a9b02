// Covers a feature with a lock until the 0-based forge level reaches the rule's amount; a tap on the lock
// says what unlocks it. Once unlocked the lock shows the feature, lets go of its listeners and removes
// itself at the end of that frame, so it never locks again. Only ByChapter rules unlock here.
#pragma once

#include <string>

#include "game/screens/red_dot/feature_unlock_info.h"
#include "platform/canvas/button.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace Games {

class FeatureUnlockItem : public engine::Component {
 public:
  FeatureUnlockInfo type;
  // Shown while locked; the feature itself, shown once unlocked; the button whose tap shows the toast.
  engine::Ref<engine::Object> lockGo;
  engine::Ref<engine::Object> disableWhenLockedGo;
  engine::Ref<engine::Button> lockFeatureBtn;

  virtual bool IsUnlocked() const;
  virtual std::string GetLockDescription() const;
  // The toast that says what unlocks the feature.
  void ShowLockFeature();
  // The handler of the forge level's update; the argument is not read.
  void OnValueChange(int level);
  // Shows the lock or the feature for the state now; an unlocked item also lets go of its listeners and
  // destroys itself at the end of the frame.
  void RefreshUnlockState();

 protected:
  virtual void SubscribeUnlockListeners();
  virtual void UnsubscribeUnlockListeners();

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void RemoveButtonListener();
};

}  // namespace Games
