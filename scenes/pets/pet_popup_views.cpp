/*
 * Builds the pet popups for one pet's details, a summon's results and the summon odds, plus the
 * small card that the results are dealt on. Each builder receives an empty root, adds the matching
 * Games component to it, creates the widgets and stores references to them in that component's
 * fields. The texts that depend on a pet or a summon start empty, since no game data is read here.
 * RegisterPetTemplates puts the builders into the engine's template registry under their names.
 * The results popup looks the card up in that same registry, which ties the two together.
 */
#include <string>

#include <fmt/format.h>

#include "game/screens/pets/pet_detail_popup.h"
#include "game/screens/pets/pet_rarity_info_popup.h"
#include "game/screens/pets/pet_summon_result_popup.h"
#include "game/screens/tabs/custom_button.h"
#include "platform/canvas/button.h"
#include "platform/canvas/grid_layout_group.h"
#include "platform/canvas/image.h"
#include "platform/render/sprites.h"
#include "platform/scene/template.h"
#include "scenes/forge/button_color_view.h"
#include "scenes/forge/forge_templates.h"
#include "scenes/kit/kit.h"
#include "scenes/pets/pet_templates.h"
#include "ui/base_select_view.h"

namespace scenes::pets {

using engine::Object;
using engine::render::Sprites;
using kit::ButtonColor;
using kit::Placement;
using kit::Vec2;

namespace {

// Shared by the card's own rect and the grid's cells, so the two cannot drift apart.
constexpr Vec2 kCardSize{124, 124};
constexpr int kCardColumns = 7;
constexpr int kOddsRows = 5;
// A row is 92 tall, so this pitch leaves a gap of 18 between rows.
constexpr float kOddsRowPitch = 110;

// The equip button says what a press does: "Equip" on the go colour for a pet that is not equipped,
// "Unequip" on the danger colour for one that is.
class EquipLook : public Korvex::Core::UI::BaseSelectView {
 public:
  engine::Ref<kit::KitButton> button;
  engine::Ref<engine::Text> label;

  // Selected means that equipping is on offer, not that the pet is equipped: true gives "Equip",
  // false gives "Unequip".
  void ChangeSelect(bool selected) override {
    SetIsSelected(selected);
    if (button) button->SetColor(selected ? ButtonColor::Go : ButtonColor::Danger);
    if (label) label->SetValue(selected ? "Equip" : "Unequip");
  }
};

}  // namespace

// Stacks the popup from the top: the pet cell beside its three texts, the skill inset, then two
// buttons. The cell is 250 + 8 + 50 = 308 tall with its shard bar and starts at 150, so it ends at
// 458, and the skill inset begins at 490.
void BuildPetDetailPopup(Object& root) {
  root.SetName("PetDetailPopup");
  auto& popup = root.Add<Games::PetDetailPopup>();
  Object& panel = forge::PanelWithoutClose(root, "Pet", {920, 1040});
  popup.closeButton = &forge::CloseButton(panel);

  popup.petElementUI = &PetCell(panel, "petElementUI", kit::TopLeft({50, 150}), 250);
  engine::Text& name =
      kit::Label(panel, "nameText", "", Placement::At({0, 1}, {0, 1}, {340, -160}).Size({530, 76}), 58);
  name.SetAlignment(engine::TextAlign::Left);
  popup.nameText = &name;
  engine::Text& rarity =
      kit::Label(panel, "rarityText", "", Placement::At({0, 1}, {0, 1}, {340, -240}).Size({530, 56}), 42);
  rarity.SetAlignment(engine::TextAlign::Left);
  rarity.SetColor(kit::palette::Gold);
  popup.rarityText = &rarity;
  engine::Text& effect =
      kit::Label(panel, "ownEffectText", "", Placement::At({0, 1}, {0, 1}, {340, -320}).Size({530, 100}), 38);
  effect.SetAlignment(engine::TextAlign::Left);
  effect.SetWrap(true);
  popup.ownEffectText = &effect;

  // The 230 kept free at the foot clears the buttons, whose tops are at 60 + 136 = 196.
  Object& skill = kit::Inset(panel, "skill", kit::Fill({40, 230, 40, 490}));
  kit::Label(skill, "caption", "Skill", kit::TopBand(56, 18, 28), 40).SetColor(kit::palette::Gold);
  engine::Text& description = kit::Label(skill, "skillDescriptionText", "", kit::Fill({32, 24, 32, 84}), 38);
  description.SetWrap(true);
  description.SetAlignment(engine::TextAlign::Top);
  popup.skillDescriptionText = &description;

  kit::KitButton& equip = kit::TextButton(panel, "equipButton", ButtonColor::Go, "Equip",
                                          kit::Bottom(60).Move({-210, 0}).Size({380, 136}), "tab_pets");
  auto& look = equip.Owner().Add<EquipLook>();
  // Both references are set before the look is handed to SelectWithLook, because ChangeSelect
  // skips an empty one and would leave that part of the face unchanged.
  look.button = &equip;
  // The lookup relies on the child names that kit::TextButton gives its face; renaming them there
  // breaks this path and the glyph's below.
  look.label = equip.Owner().Find("face/label")->Get<engine::Text>();
  popup.equipButton = &forge::SelectWithLook(equip, look);
  popup.equipButtonImage = equip.Owner().Find("face/glyph")->Get<engine::Image>();
  popup.lockSprite = "glyph_lock";
  popup.unlockSprite = "tab_pets";
  kit::KitButton& upgrade = kit::TextButton(panel, "upgradeButton", ButtonColor::Gold, "Upgrade",
                                            kit::Bottom(60).Move({210, 0}).Size({380, 136}), "glyph_up");
  popup.upgradeButton = &forge::SelectButton(upgrade, ButtonColor::Gold, ButtonColor::Neutral);
}

void BuildSummonCard(Object& root) {
  root.SetName("PetSummonCardUI");
  // The rect is sized here as well, so the card has its proper size even outside a grid.
  root.Rect()->SetSize(kCardSize);
  auto& card = root.Add<Games::PetSummonCardUI>();
  Object& frame = Object::CreateUI("rarityImage", &root);
  frame.Rect()->Stretch();
  auto& rarity = frame.Add<engine::Image>();
  rarity.SetSprite(Sprites::Get("pet_frame"));
  rarity.SetType(engine::ImageType::Sliced);
  // The frame and the icon both ignore raycasts, so neither takes the tap meant for the skip
  // button around the cards.
  rarity.SetRaycastTarget(false);
  card.rarityImage = &rarity;
  // PetIcon leaves its image disabled, so a card shows only its frame until the icon is given a
  // sprite and enabled.
  card.iconImage = &PetIcon(root, kit::Fill(18));
  // The word straddles the card's top edge: it is 40 tall and centred 6 below the edge, so 14
  // stick out above, just the gap between two rows of the grid.
  engine::Text& fresh =
      kit::Label(root, "newText", "", Placement::At({0.5f, 1}, {0.5f, 0.5f}, {0, -6}).Size({110, 40}), 30);
  fresh.SetColor(kit::palette::Gold);
  card.newText = &fresh;
  fresh.Owner().SetActive(false);
}

void BuildPetSummonResultPopup(Object& root) {
  root.SetName("PetSummonResultPopup");
  auto& popup = root.Add<Games::PetSummonResultPopup>();
  Object& panel = forge::PanelWithoutClose(root, "Summoned", {1020, 1080});
  // The cards, seven to a row: 35 cards fill five rows.
  Object& cards = kit::Inset(panel, "cards", kit::Fill({30, 210, 30, 140}));
  Object& parent = Object::CreateUI("itemParent", &cards);
  parent.Rect()->Stretch(20, 20, 20, 24);
  auto& grid = parent.Add<engine::GridLayoutGroup>();
  // Seven cards take 7 * 124 + 6 * 12 = 940 units across, and five rows take 5 * 124 + 4 * 14 =
  // 676 down. Changing the card size or the spacing means checking both against the panel.
  grid.SetCellSize(kCardSize);
  grid.SetSpacing({12, 14});
  grid.SetConstraint(engine::GridConstraint::FixedColumnCount, kCardColumns);
  // Fewer cards than the five rows hold sit in the middle of the inset, not at its top.
  grid.SetChildAlignment(engine::ChildAlignment::MiddleCenter);
  popup.itemParent = &parent;
  // The lookup runs when the popup is built, so the card's template must be registered by then.
  popup.itemPrefab = engine::Templates::Find(kSummonCardTemplate);
  // A tap anywhere on the cards shows them all at once.
  auto& skip = cards.Add<Games::CustomButton>();
  skip.baseScale = 1;
  skip.maxScale = 1;
  popup.skipButton = &skip;
  popup.closeButton = &kit::PrimaryButton(panel, "closeButton", "OK", kit::Bottom(50).Size({400, 132}));
}

void BuildPetRarityInfoPopup(Object& root) {
  root.SetName("PetRarityInfoPopup");
  auto& popup = root.Add<Games::PetRarityInfoPopup>();
  Object& panel = forge::PanelWithoutClose(root, "Summon odds", {900, 860});
  popup.closeButton = &forge::CloseButton(panel);
  kit::Label(panel, "levelCaption", "Summon level",
             Placement::At({0.22f, 1}, {0.5f, 1}, {0, -150}).Size({340, 60}), 38);
  popup.currentLevelText = &kit::Label(panel, "currentLevelText", "",
                                       Placement::At({0.5f, 1}, {0.5f, 1}, {0, -150}).Size({200, 60}), 42);
  engine::Text& next = kit::Label(panel, "nextLevelText", "",
                                  Placement::At({0.8f, 1}, {0.5f, 1}, {0, -150}).Size({200, 60}), 42);
  next.SetColor(kit::palette::Go);
  popup.nextLevelText = &next;
  // The first row starts 236 below the panel's top and the fifth at 236 + 4 * 110 = 676, ending at
  // 768 of the panel's 860.
  for (int i = 0; i < kOddsRows; ++i) {
    Object& row = Object::CreateUI(fmt::format("rarity{}", i), &panel);
    kit::TopBand(92, 236 + i * kOddsRowPitch, 50).Apply(*row.Rect(), {0, 0});
    auto& ui = row.Add<Games::PetRarityElementUI>();
    auto& back = row.Add<engine::Image>();
    back.SetSprite(Sprites::Get("frame_common"));
    back.SetType(engine::ImageType::Sliced);
    back.SetRaycastTarget(false);
    ui.backGroundImage = &back;
    forge::RarityNameLabel(row, back, kit::Left(28).Size({220, 60}), 34);
    ui.CurrentRateText = &kit::Label(row, "CurrentRateText", "",
                                     Placement::At({0.44f, 0.5f}, {0.5f, 0.5f}).Size({240, 60}), 40);
    // The up glyph is given a quarter turn so that it points along the row, between the current
    // rate and the next.
    kit::Icon(row, "arrow", "glyph_up", Placement::At({0.63f, 0.5f}, {0.5f, 0.5f}).Size({44, 44}))
        .GetTransform()
        .SetLocalRotation(-90);
    engine::Text& nextRate =
        kit::Label(row, "NextRateText", "", Placement::At({0.82f, 0.5f}, {0.5f, 0.5f}).Size({240, 60}), 40);
    nextRate.SetColor(kit::palette::Go);
    ui.NextRateText = &nextRate;
    // Rows are added from top to bottom, so entry i of the list is the row named with i.
    popup.rarityElementUIList.push_back(&ui);
  }
}

void RegisterPetTemplates() {
  engine::Templates::RegisterUI(kSummonCardTemplate, BuildSummonCard);
  engine::Templates::RegisterUI("PetDetailPopup", BuildPetDetailPopup);
  engine::Templates::RegisterUI("PetSummonResultPopup", BuildPetSummonResultPopup);
  engine::Templates::RegisterUI("PetRarityInfoPopup", BuildPetRarityInfoPopup);
}

}  // namespace scenes::pets
