// The auto-forge settings: the batch size, the rarities to keep and, when the filter is on, the sub-stats
// a kept item must carry. Opening it switches auto-forge off; the loot button switches it on again.
#pragma once

#include <vector>

#include "game/screens/forge/auto_check_element_ui.h"
#include "game/screens/forge/hammer_option_ui.h"
#include "platform/canvas/button.h"
#include "ui/custom_select_button.h"
#include "ui/ui_popup.h"

namespace Games {

class AutoForgePopup : public Korvex::Core::UI::UIPopup<AutoForgePopup> {
 public:
  engine::Ref<HammerOptionUI> hammerOptionUI;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> lootButton;
  engine::Ref<Korvex::Core::UI::CustomSelectButton> filterStatButton;
  std::vector<engine::Ref<AutoRarityElementUI>> rarityElementUIList;
  std::vector<engine::Ref<AutoSubStatElementUI>> subStatElementUIList;

  void Init();
  void RefreshRarityElements();
  void RefreshSubStatElements();
  void RefreshFilterStat();
  void OnClickLootButton();
  void OnClickCloseButton();
  void OnClickFilterStatButton();

 protected:
  void Start() override;
};

}  // namespace Games
