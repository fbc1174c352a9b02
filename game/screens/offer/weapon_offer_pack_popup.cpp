/*
 * Displays the configured weapon and hands it over when the buy button is pressed. Init looks the
 * weapon up, keeps a pointer to it and calls Show, which fills the texts from that pointer. A
 * purchase runs through BuyPackWeapon, which marks the offer taken and then calls back into
 * OnBuySuccess to add the weapon and close the popup.
 */
#include "game/screens/offer/weapon_offer_pack_popup.h"

#include "game/data/display/so_enum_all_in_game_data.h"
#include "game/data/inventory/inventory_controller.h"
#include "game/screens/offer/offer_pack_data.h"

namespace Games {

void WeaponOfferPackPopup::Awake() {
  UIPopup<WeaponOfferPackPopup>::Awake();
  if (bgCloseButton) bgCloseButton->OnClick().Add(this, &WeaponOfferPackPopup::OnClickClose);
  if (buyButton) buyButton->OnClick().Add(this, &WeaponOfferPackPopup::OnClickBuyButton);
}

const WeaponOfferPackData* WeaponOfferPackPopup::_weaponOfferPackData() {
  const OfferPackData* offer = OfferPackData::Instance();
  return offer ? &offer->weaponOfferPackData : nullptr;
}

void WeaponOfferPackPopup::Init() {
  const WeaponOfferPackData* offer = _weaponOfferPackData();
  const SOWeaponEquipData* weapon = offer ? offer->EquipData() : nullptr;
  if (!weapon) return;
  _level = 0;
  if (itemEquipUI) itemEquipUI->Init(weapon, _level);
  equipData = weapon;
  Show();
}

void WeaponOfferPackPopup::Show() {
  if (!equipData) return;
  const SOEnumAllInGameData* display = SOEnumAllInGameData::Instance();
  // A rarity without a display row gives an empty rarity text and white for both coloured texts.
  const OneEnumRarityData* row = display ? display->EnumRarityData.Get(equipData->RarityType) : nullptr;
  const engine::Color color = row ? row->RarityColor() : engine::Color::White();
  if (rarityText) {
    rarityText->SetValue(row ? row->DisplayName : std::string());
    rarityText->SetColor(color);
  }
  if (nameText) {
    nameText->SetColor(color);
    nameText->SetValue(equipData->GetNameEquipText());
  }
  if (baseStatText) baseStatText->SetValue(equipData->GetBaseStatText(_level));
  if (subStatText) subStatText->SetValue(equipData->GetSubStatText(_level));
}

void WeaponOfferPackPopup::OnClickBuyButton() {
  OfferPackData* offer = OfferPackData::Instance();
  // BuyPackWeapon marks the offer taken without looking at the weapon, so an id that resolves to
  // nothing must stop here or the offer would be used up for no item.
  if (!offer || !offer->weaponOfferPackData.EquipData()) return;
  // Listeners of the purchase signal run before this callback and may destroy the popup, so the
  // reference is tested before use.
  offer->BuyPackWeapon([self = engine::Ref<WeaponOfferPackPopup>(this)] {
    if (self) self->OnBuySuccess();
  });
}

void WeaponOfferPackPopup::OnBuySuccess() {
  const WeaponOfferPackData* offer = _weaponOfferPackData();
  const SOWeaponEquipData* weapon = offer ? offer->EquipData() : nullptr;
  if (InventoryController* inventory = InventoryController::Instance(); inventory && weapon) {
    inventory->SetSeenEquipId(weapon->Id, true);
    inventory->AddEquipment(weapon);
  }
  Close();
}

}  // namespace Games
