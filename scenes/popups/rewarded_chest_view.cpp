/*
 * Builds the chest that flies across the battle field and the popup that offers to open it for an
 * ad. The flying part is a set of nested objects: the field area, two markers for the ends of the
 * path, and the chest with its button. Both builders hand their widgets to a Games component,
 * which runs the flight and the reward.
 */
#include "game/screens/rewarded_chest/rewarded_chest_popup.h"
#include "game/screens/rewarded_chest/rewarded_chest_ui.h"
#include "platform/render/sprites.h"
#include "scenes/forge/forge_templates.h"
#include "scenes/kit/kit.h"
#include "scenes/popups/popup_templates.h"

namespace scenes::popups {

using engine::Object;
using kit::Placement;

void BuildRewardedChestPopup(Object& root) {
  root.SetName("RewardedChestPopup");
  auto& popup = root.Add<Games::RewardedChestPopup>();
  Object& panel = forge::PanelWithoutClose(root, "Treasure chest", {860, 940});
  popup.closeButton = &forge::CloseButton(panel);

  kit::Label(panel, "caption", "A chest flew by! Watch an ad to open it.", kit::TopBand(110, 150, 60), 38)
      .SetWrap(true);
  Object& glow = kit::Inset(panel, "glow", kit::Center({0, 40}).Size({420, 360}));
  kit::Icon(glow, "chestIcon", "glyph_chest", kit::Fill(40));
  Object& reward = Object::CreateUI("reward", &panel);
  // The glow box reaches down to 40 - 180 = -140 from the panel's centre and this pill starts at
  // -200 + 48 = -152, so 12 units separate them.
  kit::Center({0, -200}).Size({300, 96}).Apply(*reward.Rect(), {0, 0});
  popup.amountText = &kit::Pill(reward, "amountText", "brick", "", kit::Fill());
  popup.chestButton = &kit::AdButton(panel, "chestButton", "Open", kit::Bottom(56).Size({460, 136}));
}

Games::RewardedChestUI& BuildFlyingChest(Object& parent, float fieldBottom, float fieldTop) {
  Object& root = Object::CreateUI("RewardedChestUI", &parent);
  root.Rect()->Stretch(0, fieldBottom, 0, fieldTop);
  // Kept off while the parts are made and switched on at the end, so the component does not go
  // live with its fields still unset.
  root.SetActive(false);
  auto& chest = root.Add<Games::RewardedChestUI>();

  // The flight enters from the left edge, crosses the field under its buttons and turns back short of the
  // right edge.
  Object& start = Object::CreateUI("startPosition", &root);
  // The chest is 150 wide, so with its centre 90 left of the edge it is fully out of sight, with
  // 15 units to spare.
  Placement::At({0, 0.5f}, {0.5f, 0.5f}, {-90, 0}).Size({10, 10}).Apply(*start.Rect(), {0, 0});
  Object& end = Object::CreateUI("endPosition", &root);
  // Anchored to the right edge, so the path grows with the screen's width. The chest's own right
  // side stops 150 - 75 = 75 units short of that edge, slightly below the field's middle.
  Placement::At({1, 0.46f}, {0.5f, 0.5f}, {-150, 0}).Size({10, 10}).Apply(*end.Rect(), {0, 0});
  chest.startPosition = &start;
  chest.endPosition = &end;

  Object& flyer = Object::CreateUI("chestParent", &root);
  Placement::At({0, 0.5f}, {0.5f, 0.5f}).Size({150, 150}).Apply(*flyer.Rect(), {0, 0});
  // A second object inside the flyer lets the chest have a motion of its own without overwriting
  // the position along the path.
  Object& floatRoot = Object::CreateUI("chestFloatRoot", &flyer);
  floatRoot.Rect()->Stretch();
  engine::Button& button = kit::ImageButton(floatRoot, "chestButton", "glyph_chest", kit::Fill());
  kit::Icon(button.Owner(), "adBadge", "glyph_ad",
            Placement::At({1, 1}, {0.5f, 0.5f}, {-14, -14}).Size({60, 60}));
  chest.chestParent = &flyer;
  chest.chestFloatRoot = &floatRoot;
  chest.chestButton = &button;
  root.SetActive(true);
  return chest;
}

}  // namespace scenes::popups
