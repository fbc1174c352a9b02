/*
 * Puts the popup together as a panel with an item cell, texts and a button, and stores each widget
 * the game code drives in a field of WeaponOfferPackPopup or ItemElementUI. Apart from the fixed
 * wording, the texts start empty and are filled through those fields.
 */
#include "scenes/screens/offer/weapon_offer_popup_view.h"

#include "game/screens/inventory/item_element_ui.h"
#include "game/screens/offer/weapon_offer_pack_popup.h"
#include "platform/canvas/image.h"
#include "platform/scene/template.h"
#include "scenes/kit/kit.h"

namespace scenes::screens {

using engine::Object;
using namespace kit;

namespace {

void BuildPopup(Object& root) {
  root.SetName("WeaponOfferPackPopup");
  auto& popup = root.Add<Games::WeaponOfferPackPopup>();
  Object& panel = PopupPanel(root, "Special Offer", {820, 1120});
  // A tap beside the panel closes it too; the offer stays open for later.
  popup.bgCloseButton = &root.Find("backdrop")->Add<engine::Button>();

  Label(panel, "pitch", "A weapon for you, free!", Top(146).Size({720, 60}), 42).SetColor(palette::Gold);
  ItemSlot& look = ItemCell(panel, "itemEquipUI", Top(220).Size({240, 240}));
  // With isClick off below, the cell is only for show, so it must not shrink under a finger
  // either.
  look.GetButton()->SetPressedScale(1);
  auto& cell = look.Owner().Add<Games::ItemElementUI>();
  cell.bgRarityImage = look.Frame();
  cell.itemImage = look.IconImage();
  cell.levelText = look.LevelText();
  cell.placeholderImage = &Icon(look.Owner(), "placeholder", "glyph_sword", Fill(50));
  cell.isClick = false;
  popup.itemEquipUI = &cell;

  popup.rarityText = &Label(panel, "rarityText", "", Top(476).Size({600, 50}), 38);
  popup.nameText = &Label(panel, "nameText", "", Top(528).Size({700, 70}), kTitleTextSize);
  // The box starts 616 below the panel's top, under the name that ends at 528 + 70 = 598, and
  // stops 210 above the bottom, over the button that reaches 50 + 136 = 186.
  Object& stats = Inset(panel, "stats", Fill({60, 210, 60, 616}));
  engine::Text& base = Label(stats, "baseStatText", "", TopBand(64, 22, 24), 40);
  base.SetWrap(true);
  base.SetAlignment(engine::TextAlign::Top);
  popup.baseStatText = &base;
  // Starts 96 down, just past the base stat line, which ends at 22 + 64 = 86.
  engine::Text& sub = Label(stats, "subStatText", "", Fill({24, 16, 24, 96}), 36);
  sub.SetWrap(true);
  sub.SetAlignment(engine::TextAlign::Top);
  sub.SetColor(palette::Gold);
  popup.subStatText = &sub;
  popup.buyButton = &PrimaryButton(panel, "buyButton", "Get", Bottom(50).Size({440, 136}));
}

}  // namespace

void RegisterWeaponOfferTemplates() { engine::Templates::RegisterUI("WeaponOfferPackPopup", BuildPopup); }

}  // namespace scenes::screens
