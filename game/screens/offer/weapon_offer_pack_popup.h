// The weapon offer's popup: the offered weapon's card, name, rarity and stats at level 0, and the button
// that takes the offer. The weapon comes with a random level and is worn at once.
#pragma once

#include "game/data/equipment/so_weapon_equip_data.h"
#include "game/screens/inventory/item_element_ui.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text/text.h"
#include "ui/ui_popup.h"

namespace Games {

struct WeaponOfferPackData;

class WeaponOfferPackPopup : public Korvex::Core::UI::UIPopup<WeaponOfferPackPopup> {
 public:
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> baseStatText;
  engine::Ref<engine::Text> subStatText;
  // May be absent.
  engine::Ref<engine::Text> rarityText;
  engine::Ref<ItemElementUI> itemEquipUI;
  engine::Ref<engine::Button> buyButton;
  engine::Ref<engine::Button> bgCloseButton;

  // Draws the configured weapon; without one the popup keeps its template look.
  void Init();
  void Show();

  const SOWeaponEquipData* EquipData() const { return equipData; }

 protected:
  void Awake() override;

 private:
  static const WeaponOfferPackData* _weaponOfferPackData();
  void OnClickBuyButton();
  void OnBuySuccess();
  void OnClickClose() { Close(); }

  // The level shown: always 0.
  int _level = 0;
  const SOWeaponEquipData* equipData = nullptr;
};

}  // namespace Games
