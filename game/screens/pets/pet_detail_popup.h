// The detail popup of one pet: its cell, name, rarity, skill text, damage and health, the equip or
// unequip button and the upgrade button. Equipping closes it; upgrading keeps it open, so that each press
// spends one level's shards.
#pragma once

#include <functional>
#include <string>

#include "game/data/pets/pet_data_save.h"
#include "game/data/pets/so_base_pet_data.h"
#include "game/screens/pets/pet_element_ui.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text/text.h"
#include "ui/custom_select_button.h"
#include "ui/ui_popup.h"

namespace Games {

class PetDetailPopup : public Korvex::Core::UI::UIPopup<PetDetailPopup> {
 public:
  engine::Ref<PetElementUI> petElementUI;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> rarityText;
  engine::Ref<engine::Text> skillDescriptionText;
  engine::Ref<engine::Text> ownEffectText;
  engine::Ref<Korvex::Core::UI::CustomSelectButton> equipButton;
  engine::Ref<Korvex::Core::UI::CustomSelectButton> upgradeButton;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Image> equipButtonImage;
  std::string lockSprite;
  std::string unlockSprite;

  // `onClosed` (may be empty) runs after equipping and after each upgrade.
  void Init(const SOBasePetData* config, PetInfoDataSave* saveData, std::function<void()> onClosed);
  void RefreshView();
  void OnClickEquipButton();
  void OnClickUpgradeButton();

 protected:
  void Start() override;

 private:
  bool IsUnlocked() const { return _saveData && _saveData->IsUnlocked; }
  void OnClickCloseButton() { Close(); }

  // Both outlive the popup: the catalogue and the pet record are kept for the whole run.
  const SOBasePetData* _config = nullptr;
  PetInfoDataSave* _saveData = nullptr;
  std::function<void()> _onClosed;
};

}  // namespace Games
