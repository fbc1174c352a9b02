// The gameplay tab: the battle shows through it. It owns the buttons at the battle field's edge that open
// the masteries, the battle pass and the weapon offer; the offer's button shows only while the offer is open.
#pragma once

#include "game/screens/tabs/base_screens.h"
#include "platform/canvas/button.h"

namespace Games {

class GamePlayScreen : public BaseScreens {
 public:
  engine::Ref<engine::Button> masteryButton;
  engine::Ref<engine::Button> battlepassButton;
  engine::Ref<engine::Button> weaponOfferButton;

  void ShowView() override {}
  void HideView() override {}
  // Hidden once the offer has been taken; otherwise shown exactly from the 0-based forge level 2.
  void OnBoughtWeaponPack();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnClickMasteryButton();
  void OnClickBattlePassButton();
  void OnClickWeaponOfferButton();
};

}  // namespace Games
