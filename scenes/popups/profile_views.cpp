/*
 * Builds the profile popup with its two pages, the avatar chooser with its cell, and the nickname
 * editor, and registers the templates of all the popups in this folder. Anything with two looks
 * works the same way: a CustomSelectViews holds a list of looks, and one selected state drives
 * them together, be it the page on show or the chosen avatar. The builders only wire widgets into
 * the fields of the Games components, which supply the texts and the behaviour. The avatar chooser
 * finds its cell by template name, which makes the order of registration matter.
 */
#include <string>

#include "game/screens/profile/avatar_select_popup.h"
#include "game/screens/profile/nickname_popup.h"
#include "game/screens/profile/profile_popup.h"
#include "platform/canvas/grid_layout_group.h"
#include "platform/canvas/input_field.h"
#include "platform/render/sprites.h"
#include "platform/scene/template.h"
#include "scenes/forge/button_color_view.h"
#include "scenes/forge/forge_templates.h"
#include "scenes/kit/kit.h"
#include "scenes/popups/popup_templates.h"
#include "ui/change_active_game_object.h"
#include "ui/custom_select_views.h"

namespace scenes::popups {

using engine::Object;
using kit::Placement;

namespace {

// The kit's dimmed backdrop of a popup, made to close it when tapped.
engine::Button& BackdropButton(Object& root) {
  // The backdrop must already hang on the root, since the lookup is used without a check; both
  // callers make their panel first.
  Object& backdrop = *root.Find("backdrop");
  return backdrop.Add<engine::Button>();
}

// A look that paints a page button in one colour while its page shows.
void PageColour(Korvex::Core::UI::CustomSelectViews& views, kit::KitButton& button, kit::ButtonColor selected,
                kit::ButtonColor deselected) {
  // The look is added to the object that carries the views, not to the button it paints, so that
  // object holds one look for each page button.
  auto& look = views.Owner().Add<forge::ButtonColorView>();
  look.button = &button;
  look.selectedColor = selected;
  look.deselectedColor = deselected;
  views.views.push_back(&look);
}

}  // namespace

void BuildProfilePopup(Object& root) {
  root.SetName("ProfilePopup");
  auto& popup = root.Add<Games::ProfilePopup>();
  Object& panel = forge::PanelWithoutClose(root, "Profile", {960, 1080});
  popup.closeButton = &forge::CloseButton(panel);

  // The two page buttons are 400 wide and stand 210 either side of the middle, which leaves 20
  // between them.
  kit::KitButton& profileTab = kit::TextButton(panel, "profileButon", kit::ButtonColor::Go, "Profile",
                                               kit::Top(150).Move({-210, 0}).Size({400, 112}));
  kit::KitButton& settingTab =
      kit::TextButton(panel, "settingButton", kit::ButtonColor::Neutral, "Settings",
                      kit::Top(150).Move({210, 0}).Size({400, 112}), "glyph_settings");
  popup.profileButon = &profileTab;
  popup.settingButton = &settingTab;

  // The player's card, shown on both pages.
  Object& card = kit::Inset(panel, "playerCard", kit::TopBand(300, 290, 40));
  engine::Button& avatar =
      kit::ImageButton(card, "avatarImageButton", "avatar_hero", kit::Left(40).Size({220, 220}));
  popup.avatarImageButton = &avatar;
  // The picture and the tap area are one object, so a new avatar is shown by changing the sprite
  // of the button's own image.
  popup.avatarImage = avatar.Owner().Get<engine::Image>();
  popup.avatarEditButton =
      &kit::IconButton(card, "avatarEditButton", "glyph_edit", kit::BottomLeft({200, 16}).Size({96, 96}),
                       kit::ButtonColor::Info);
  kit::Label(card, "nicknameCaption", "Nickname", kit::TopLeft({320, 50}).Size({360, 48}), 32)
      .SetColor(kit::palette::Gold);
  popup.nicknameText = &kit::Label(card, "nicknameText", "", kit::TopLeft({320, 104}).Size({400, 72}), 52);
  popup.nicknameText->SetAlignment(engine::TextAlign::Left);
  popup.editNickNameButton =
      &kit::IconButton(card, "editNickNameButton", "glyph_edit", kit::BottomRight({30, 30}).Size({104, 104}),
                       kit::ButtonColor::Info);

  Object& pages = Object::CreateUI("pages", &panel);
  // The margins run left, bottom, right, top. The player's card ends at 290 + 300 = 590 under the
  // panel's top, so the pages start 30 below it and get 1080 - 620 - 40 = 420 units of height.
  // Both pages fill this same area.
  pages.Rect()->Stretch(40, 40, 40, 620);
  Object& profilePage = Object::CreateUI("profilePage", &pages);
  profilePage.Rect()->Stretch();
  Object& power = kit::Inset(profilePage, "powerBox", kit::TopBand(220, 0, 0));
  kit::Label(power, "powerCaption", "Power", kit::Top(26).Size({400, 56}), 40).SetColor(kit::palette::Gold);
  Object& powerPill = Object::CreateUI("powerPill", &power);
  kit::Bottom(34).Size({380, 96}).Apply(*powerPill.Rect(), {0, 0});
  popup.powerText = &kit::Pill(powerPill, "powerText", "glyph_power", "", kit::Fill());
  engine::Text& hint =
      kit::Label(profilePage, "profileHint", "Forge stronger gear and pets to raise your power.",
                 kit::TopBand(120, 250, 20), 34);
  hint.SetWrap(true);

  // Nothing to set here yet: the page says how the game keeps the player's progress.
  Object& settingsPage = Object::CreateUI("settingsPage", &pages);
  settingsPage.Rect()->Stretch();
  Object& saveBox = kit::Inset(settingsPage, "saveBox", kit::TopBand(340, 0, 0));
  kit::Icon(saveBox, "saveIcon", "glyph_check", kit::Top(30).Size({90, 90}));
  engine::Text& saveText =
      kit::Label(saveBox, "saveText", "Your progress is saved on this device as you play.",
                 kit::TopBand(100, 140, 30), 36);
  saveText.SetWrap(true);
  engine::Text& hintText = kit::Label(saveBox, "hintText", "Change your nickname and avatar above.",
                                      kit::BottomBand(80, 20, 30), 32);
  hintText.SetWrap(true);
  hintText.SetColor(kit::palette::Gold);

  // A single state stands for the page on show: selected means the profile page is on and the
  // settings page off. The builder picks no page itself, so both objects are active until the
  // views are given a state.
  auto& pageLook = pages.Add<Korvex::Core::UI::ChangeActiveGameObject>();
  pageLook.activeObjects.push_back(&profilePage);
  pageLook.disableObjects.push_back(&settingsPage);
  auto& views = pages.Add<Korvex::Core::UI::CustomSelectViews>();
  views.views.push_back(&pageLook);
  PageColour(views, profileTab, kit::ButtonColor::Go, kit::ButtonColor::Neutral);
  // The colours are swapped against the line above because selected means the profile page. When
  // selected, Profile is painted Go and Settings Neutral; when deselected, the reverse.
  PageColour(views, settingTab, kit::ButtonColor::Neutral, kit::ButtonColor::Go);
  popup.customSelectViews = &views;
}

// The cell's root carries the AvatarItemUI, while a button filling it carries the looks and the
// select logic. Selection shows in two ways at once, a gold button and a check mark.
void BuildAvatarCell(Object& root) {
  root.SetName("AvatarItemUI");
  // Counts only outside the chooser, whose grid gives its children a size of 196 by 196.
  root.Rect()->SetSize({200, 200});
  auto& cell = root.Add<Games::AvatarItemUI>();
  kit::KitButton& button =
      kit::IconButton(root, "myButton", "avatar_hero", kit::Fill(), kit::ButtonColor::Neutral);
  // The hero picture is a starting sprite; the cell keeps this image so that it can show its own
  // avatar.
  cell.iconImage = button.Owner().Find("face/icon")->Get<engine::Image>();
  // The mark is centred 18 units inside the top right corner, so half its 64 units reach 14 past
  // the edge. The chooser's gap of 22 keeps it off the neighbouring cell.
  engine::Image& check = kit::Icon(button.Owner(), "selectedMark", "glyph_check",
                                   Placement::At({1, 1}, {0.5f, 0.5f}, {-18, -18}).Size({64, 64}));
  auto& look = button.Owner().Add<forge::ButtonColorView>();
  look.button = &button;
  look.selectedColor = kit::ButtonColor::Gold;
  look.deselectedColor = kit::ButtonColor::Neutral;
  auto& mark = button.Owner().Add<Korvex::Core::UI::ChangeActiveGameObject>();
  mark.activeObjects.push_back(&check.Owner());
  auto& views = button.Owner().Add<Korvex::Core::UI::CustomSelectViews>();
  views.views = {&look, &mark};
  auto& select = button.Owner().Add<Korvex::Core::UI::CustomSelectButton>();
  select.btn = &button;
  select.view = &views;
  // Comes after the button and the view are set, because the state is shown through them. A new
  // cell starts unselected.
  select.SetIsSelect(false);
  // The cell gets the select button wrapped around the kit button, which is what carries the
  // selected state.
  cell.myButton = &select;
}

void BuildAvatarSelectPopup(Object& root) {
  root.SetName("AvatarSelectPopup");
  auto& popup = root.Add<Games::AvatarSelectPopup>();
  Object& panel = forge::PanelWithoutClose(root, "Choose avatar", {960, 680});
  popup.closeButton = &forge::CloseButton(panel);
  popup.bgCloseButton = &BackdropButton(root);
  // The top margin of 150 keeps the grid clear of the title. The panel's 960 less 30 on each side
  // leaves a width of 900.
  Object& grid = kit::Inset(panel, "avatars", kit::Fill({30, 40, 30, 150}));
  auto& layout = grid.Add<engine::GridLayoutGroup>();
  layout.SetCellSize({196, 196});
  layout.SetSpacing({22, 22});
  // Four cells and three gaps take 4 * 196 + 3 * 22 = 850 of the 900 units, so with the padding
  // there is no room for a fifth column or for clearly wider cells.
  layout.SetConstraint(engine::GridConstraint::FixedColumnCount, 4);
  layout.SetPadding({20, 20, 30, 30});
  layout.SetChildAlignment(engine::ChildAlignment::UpperCenter);
  popup.avatarParentRectTransform = &grid;
  popup.avatarItemPrefabUI = engine::Templates::Find(kAvatarCellTemplate);
}

void BuildNicknamePopup(Object& root) {
  root.SetName("NicknamePopup");
  auto& popup = root.Add<Games::NicknamePopup>();
  Object& panel = forge::PanelWithoutClose(root, "Nickname", {900, 640});
  popup.closeButton = &forge::CloseButton(panel);
  popup.bgCloseButton = &BackdropButton(root);

  kit::Label(panel, "rule", "3 to 15 letters, digits or _", kit::TopBand(60, 150, 40), 34)
      .SetColor(kit::palette::Gold);
  Object& box = kit::Inset(panel, "inputFieldNickname", kit::TopBand(130, 230, 60));
  // The box is the field's tap area; the texts above it refuse taps so that they do not block it.
  box.Get<engine::Image>()->SetRaycastTarget(true);
  auto& field = box.Add<engine::InputField>();
  engine::Text& text = kit::Label(box, "text", "", kit::Fill({30, 0, 30, 0}), 56);
  text.SetAlignment(engine::TextAlign::Left);
  // The player types this text, so markup in it must appear as plain characters and not be read as
  // formatting.
  text.SetRichText(false);
  text.SetRaycastTarget(false);
  // Uses the same margins, size and alignment as the typed text, so the first letter appears where
  // the placeholder stood.
  engine::Text& placeholder = kit::Label(box, "placeholder", "Your name", kit::Fill({30, 0, 30, 0}), 56);
  placeholder.SetAlignment(engine::TextAlign::Left);
  placeholder.SetColor(kit::palette::Text.WithAlpha(0.4f));
  placeholder.SetRaycastTarget(false);
  // The caret is a child of the text, so its position is measured from the text's left edge, where
  // it starts, and not from the box.
  Object& caret = Object::CreateUI("caret", &text.Owner());
  Placement::At({0, 0.5f}, {0.5f, 0.5f}).Size({6, 70}).Apply(*caret.Rect(), {0, 0});
  auto& caretImage = caret.Add<engine::Image>();
  caretImage.SetColor(kit::palette::Gold);
  caretImage.SetRaycastTarget(false);
  field.SetTextDisplay(&text);
  // The placeholder is passed as a whole object, while the text and the caret are passed as
  // components.
  field.SetPlaceholder(&placeholder.Owner());
  field.SetCaret(&caretImage);
  popup.inputFieldNickname = &field;

  popup.enterButton = &kit::PrimaryButton(panel, "enterButton", "Save", kit::Bottom(56).Size({440, 136}));
}

// Covers the popups built in the neighbouring files too. The flying chest and the mastery button
// are absent because they are built straight into the gameplay view and not made from templates.
void RegisterPopupTemplates() {
  engine::Templates::RegisterUI("RewardedChestPopup", BuildRewardedChestPopup);
  engine::Templates::RegisterUI("OfflineEarningPopup", BuildOfflineEarningPopup);
  engine::Templates::RegisterUI("MasteryPopup", BuildMasteryPopup);
  // The cell is registered ahead of AvatarSelectPopup, whose builder looks it up by this same
  // constant.
  engine::Templates::RegisterUI(kAvatarCellTemplate, BuildAvatarCell);
  engine::Templates::RegisterUI("ProfilePopup", BuildProfilePopup);
  engine::Templates::RegisterUI("AvatarSelectPopup", BuildAvatarSelectPopup);
  engine::Templates::RegisterUI("NicknamePopup", BuildNicknamePopup);
}

}  // namespace scenes::popups
