// The forge boost button: a rewarded ad starts or extends the forge boost; the button shows the
// multiplier and, while the boost runs, the time left. It sits on a holder that stays active and shows or
// hides the button.
#pragma once

#include "platform/canvas/text/text.h"
#include "platform/scene/component.h"
#include "ui/custom_select_button.h"

namespace Games {

class BoostForgeButton : public engine::Component {
 public:
  // Its selected look means locked.
  engine::Ref<Korvex::Core::UI::CustomSelectButton> myButton;
  // Each may be absent.
  engine::Ref<engine::Text> boostInfoText;
  engine::Ref<engine::Text> remainingTimeText;
  engine::Ref<engine::Object> activeStateRoot;
  engine::Ref<engine::Object> inactiveStateRoot;
  // Forge levels (0-based) from which the button is visible and works.
  int _levelCanShow = 2;
  int _levelCanUse = 2;

  void OnUpdateLevel(int level);
  void OnClick();
  void RefreshView();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Games
