// The wing tab: the wing catalogue in a looping carousel and, for the wing in its middle, the detail area
// with crafting or levelling; buttons equip or take off the wing, step the carousel and open the mine.
// The rules are the wing controller's; the screen asks and redraws.
#pragma once

#include "game/screens/tabs/base_screens.h"
#include "game/screens/wings/wing_detail_area_ui.h"
#include "game/screens/wings/wing_infinite_looping_ui.h"
#include "platform/canvas/button.h"

namespace Games {

class WingCraftScreen : public BaseScreens {
 public:
  engine::Ref<engine::Button> miningButton;
  engine::Ref<engine::Button> wingRightButton;
  engine::Ref<engine::Button> wingLeftButton;
  engine::Ref<engine::Button> equipButton;
  engine::Ref<engine::Button> unEquipButton;
  // Looked up among the children when left unset.
  engine::Ref<WingInfiniteLoopingUI> wingInfiniteLoopingUI;
  engine::Ref<WingDetailAreaUI> wingDetailAreaUI;

  // Names the top bar "Wings", as every other tab names it after itself, then redraws.
  void ShowView() override;
  void HideView() override {}

  void RefreshView();
  void OnCarouselSelectionChanged(int tierIndex);
  void OnCraftRequested(int tierIndex);
  void OnLevelUpRequested(int tierIndex);
  void OnClickMiningButton();
  void OnClickWingLeftButton();
  void OnClickWingRightButton();
  void OnClickEquipButton();
  void OnClickUnequipButton();

  int SelectedTierIndex() const { return _selectedTierIndex; }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void RefreshEquipButtons();
  void OnMiningDataChanged() { RefreshView(); }

  int _selectedTierIndex = 0;
};

}  // namespace Games
