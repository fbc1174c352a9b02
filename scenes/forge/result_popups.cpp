/*
 * Builds the popups that show equipment: a new item beside the equipped one, a new item alone, and
 * the details of one item. Each builder adds its popup component to the root, makes a panel
 * without the kit's close button, and stores the widgets it creates in the component's fields.
 * ItemPanel supplies the shared item layout, with an ItemCard at its top.
 */
#include <string>

#include "game/screens/forge/infor_equipment_popup.h"
#include "game/screens/forge/new_forge_popup.h"
#include "game/screens/forge/new_item_popup.h"
#include "platform/canvas/button.h"
#include "platform/render/sprites.h"
#include "scenes/forge/forge_templates.h"
#include "scenes/kit/kit.h"

namespace scenes::forge {

using engine::Object;
using engine::render::Sprites;
using kit::Placement;

namespace {
// Larger than the 150 by 150 of the pending cards, which use kCardSize.
constexpr kit::Vec2 kPanelCardSize{210, 210};

// A card without its own action, for a popup's item panel.
Games::ItemLootElementUI& ItemCard(Object& parent, std::string name, const Placement& at) {
  Object& o = Object::CreateUI(std::move(name), &parent);
  at.Apply(*o.Rect(), kPanelCardSize);
  auto& card = o.Add<Games::ItemLootElementUI>();
  kit::ItemSlot& cell = kit::ItemCell(o, "cell", kit::Fill());
  // Nothing happens on a tap, so the card neither gives nor clicks.
  cell.GetButton()->SetEnabled(false);
  cell.Frame()->SetSprite(Sprites::Get("frame_empty"));
  card.bgRarityImage = cell.Frame();
  card.itemImage = cell.IconImage();
  card.levelText = cell.LevelText();
  // Unlike BuildItemLootCard, this leaves the card's myButton and notifyObject unset, as the card
  // takes no taps and has no red dot.
  card.placeholderImage = &kit::Icon(cell.Owner(), "placeholder", "glyph_chest_open", kit::Fill(36));
  return card;
}
}  // namespace

Object& PanelWithoutClose(Object& root, std::string_view title, kit::Vec2 size) {
  Object& panel = kit::PopupPanel(root, title, size);
  if (Object* close = panel.Find("closeButton")) {
    // Gone at the end of the frame; renamed now, so that the popup's own button is the one found by name.
    close->SetName("kitCloseButton");
    // Destruction waits for the end of the frame, so the button is hidden here to keep it from
    // showing until then.
    close->SetActive(false);
    close->Destroy();
  }
  return panel;
}

// Uses the name that PanelWithoutClose freed, so call it on a panel from there; otherwise two
// children could answer to "closeButton".
engine::Button& CloseButton(Object& panel) {
  return kit::IconButton(panel, "closeButton", "glyph_close",
                         Placement::At({1, 1}, {0.5f, 0.5f}, {-30, -30}).Size({104, 104}),
                         kit::ButtonColor::Danger);
}

Games::ItemForgeElementUI& ItemPanel(Object& parent, std::string name, const Placement& at) {
  Object& o = kit::Inset(parent, std::move(name), at);
  auto& item = o.Add<Games::ItemForgeElementUI>();
  item.itemEquipUI = &ItemCard(o, "itemEquipUI", kit::Top(28));
  item.newForgeObject = &kit::Icon(o, "newForgeObject", "badge_new",
                                   Placement::At({0.5f, 1}, {0.5f, 0.5f}, {118, -40}).Size({84, 84}))
                             .Owner();
  // The offsets from the top stack the parts without overlap: the card ends at 28 + 210 = 238, the
  // name runs from 250 to 310, the base stats from 312 to 428, and the sub-stats start at 440.
  // Changing one height means moving everything below it.
  item.nameText = &kit::Label(o, "nameText", "", kit::TopBand(60, 250, 16), 44);
  engine::Text& base = kit::Label(o, "baseStatText", "", kit::TopBand(116, 312, 16), 38);
  base.SetWrap(true);
  base.SetAlignment(engine::TextAlign::Top);
  item.baseStatText = &base;
  // Makes the up and down arrows available for drawing inside the stat text.
  base.SetSprites({Sprites::Get("glyph_up"), Sprites::Get("glyph_down")});
  engine::Text& sub = kit::Label(o, "subStatText", "", kit::Fill({20, 20, 20, 440}), 34);
  sub.SetWrap(true);
  sub.SetAlignment(engine::TextAlign::Top);
  sub.SetColor(kit::palette::Gold);
  item.subStatText = &sub;
  return item;
}

void BuildNewForgePopup(Object& root) {
  root.SetName("NewForgePopup");
  auto& popup = root.Add<Games::NewForgePopup>();
  Object& panel = PanelWithoutClose(root, "New item", {1010, 1020});
  popup.closeButton = &CloseButton(panel);
  kit::Label(panel, "equippedCaption", "Equipped",
             Placement::At({0.25f, 1}, {0.5f, 1}, {8, -136}).Size({420, 52}), 38);
  kit::Label(panel, "newCaption", "On offer",
             Placement::At({0.75f, 1}, {0.5f, 1}, {-8, -136}).Size({420, 52}), 38);
  // Each item panel takes half of the width, 24 from the outer edge and 8 from the middle, which
  // leaves 16 between them. The bottom inset of 210 clears the buttons, whose tops are at 48 + 132
  // = 180.
  popup.itemEquipUI =
      &ItemPanel(panel, "itemEquipUI", Placement::Between({0, 0}, {0.5f, 1}, {24, 210, 8, 196}));
  popup.itemNewUI = &ItemPanel(panel, "itemNewUI", Placement::Between({0.5f, 0}, {1, 1}, {8, 210, 24, 196}));
  // At 236 either side of the middle and 400 wide, the two buttons keep 72 between them.
  popup.sellButton =
      &kit::DangerButton(panel, "sellButton", "Sell", kit::Bottom(48).Move({-236, 0}).Size({400, 132}));
  popup.equipButton =
      &kit::PrimaryButton(panel, "equipButton", "Equip", kit::Bottom(48).Move({236, 0}).Size({400, 132}));
}

void BuildNewItemPopup(Object& root) {
  root.SetName("NewItemPopup");
  auto& popup = root.Add<Games::NewItemPopup>();
  Object& panel = PanelWithoutClose(root, "New item", {760, 940});
  popup.itemEquipUI = &ItemPanel(panel, "itemEquipUI", kit::Fill({40, 210, 40, 146}));
  popup.equipButton = &kit::PrimaryButton(panel, "equipButton", "Equip", kit::Bottom(48).Size({440, 132}));
}

void BuildInforEquipmentPopup(Object& root) {
  root.SetName("InforEquipmentPopup");
  auto& popup = root.Add<Games::InforEquipmentPopup>();
  // A tap on the dimmed backdrop closes it too.
  Object& panel = PanelWithoutClose(root, "Equipment", {760, 900});
  popup.closeButton = &CloseButton(panel);
  // Looks up a child named "backdrop" under the root, so it has to come after the popup panel is
  // built.
  popup.closeBgButton = &root.Find("backdrop")->Add<engine::Button>();
  // No action button sits below, so the bottom inset is 40 here instead of 210.
  popup.itemEquipUI = &ItemPanel(panel, "itemEquipUI", kit::Fill({40, 40, 40, 146}));
}

}  // namespace scenes::forge
