// Shows the kit's padlock over a forge button while the forge level is below the one that unlocks it.
#pragma once

#include "platform/scene/component.h"

namespace scenes::forge {

class ForgeLevelLock : public engine::Component {
 public:
  engine::Ref<engine::Object> lock;
  // The forge level (0-based) from which the button works.
  int levelCanUse = 2;

  void OnUpdateLevel(int level);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace scenes::forge
