// The wing screen's detail area for one tier: name, stats, rarity badge, item card, the worn-wing marker,
// and either the craft section (a wing not yet crafted) or the level-up section, with their costs in
// mining resources against what has been collected.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/data/wings/so_wing_game_data.h"
#include "game/screens/wings/wing_item_element_ui.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text/text.h"
#include "platform/scene/component.h"
#include "ui/custom_select_button.h"

namespace Games {

class WingDetailAreaUI : public engine::Component {
 public:
  engine::Ref<engine::Text> wingNameText;
  engine::Ref<engine::Text> baseStatText;
  engine::Ref<engine::Text> subStatText;
  engine::Ref<engine::Image> rarityTypeImage;
  engine::Ref<engine::Object> equippedTextObject;
  engine::Ref<WingItemElementUI> itemElementUI;
  engine::Ref<Korvex::Core::UI::CustomSelectButton> craftButton;
  engine::Ref<Korvex::Core::UI::CustomSelectButton> lvlUpWingButton;
  engine::Ref<engine::Text> craftRecourceText;
  engine::Ref<engine::Text> levelUpRecourceText;

  void Init(std::function<void(int)> onCraftRequested, std::function<void(int)> onLevelUpRequested);
  void Refresh(int tierIndex);
  void SetEmpty();
  // One line "<sprite index=0> {held}/{cost}" per cost; empty for an empty list.
  static std::string FormatResourceCosts(const std::vector<WingResourceCost>* costs);

  int TierIndex() const { return _tierIndex; }

  void OnClickCraftButton();
  void OnClickLevelUpButton();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  bool CanCraft() const;
  bool CanLevelUp() const;
  // The cost text takes the inline icon of the list's first resource; an empty list leaves it as it was.
  static void SetCostIcon(engine::Text* text, const std::vector<WingResourceCost>& costs);

  int _tierIndex = -1;
  std::function<void(int)> _onCraftRequested;
  std::function<void(int)> _onLevelUpRequested;
};

}  // namespace Games
