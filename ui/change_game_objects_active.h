// An on/off look made of objects: each listed object is active in one of the two states.
#pragma once

#include <vector>

#include "platform/scene/object.h"
#include "ui/base_change_active_view.h"

namespace Korvex::Core::UI {

struct GameObjectChangeActive {
  engine::Ref<engine::Object> obj;
  // The state of the view in which `obj` is active.
  bool isActiveOnViewActive = true;
};

class ChangeGameObjectsActive : public BaseChangeActiveView {
 public:
  std::vector<GameObjectChangeActive> items;

  bool IsActive() const override { return isActive; }
  // Each item's object is active exactly when its flag equals `active`; missing ones are skipped.
  void SetIsActive(bool active) override;
  void ChangeView(bool enable) override { SetIsActive(enable); }
};

}  // namespace Korvex::Core::UI
