/*
 * Shows one pet's configuration and save record and lets the player equip, unequip or upgrade it
 * through the pet controller. Init stores the pet and draws it; each successful action draws it
 * again from the same record and then runs the caller's callback, so the opener can rebuild its
 * own view. Missing configuration or record gives empty texts and zero figures.
 */
#include "game/screens/pets/pet_detail_popup.h"

#include <algorithm>

#include <boost/describe/enum_to_string.hpp>

#include "core/audio_manager.h"
#include "game/data/game/audio_id.h"
#include "game/data/pets/pet_controller.h"
#include "platform/render/sprites.h"
#include "platform/text/number_format.h"

namespace Games {

void PetDetailPopup::Start() {
  UIPopup<PetDetailPopup>::Start();
  if (closeButton) closeButton->OnClick().Add(this, &PetDetailPopup::OnClickCloseButton);
  if (equipButton) equipButton->onClick.Add(this, &PetDetailPopup::OnClickEquipButton);
  if (upgradeButton) upgradeButton->onClick.Add(this, &PetDetailPopup::OnClickUpgradeButton);
}

void PetDetailPopup::Init(const SOBasePetData* config, PetInfoDataSave* saveData,
                          std::function<void()> onClosed) {
  _config = config;
  _saveData = saveData;
  _onClosed = std::move(onClosed);
  RefreshView();
}

void PetDetailPopup::RefreshView() {
  // Detail mode hides the cell's add and remove buttons, and the empty callback makes a tap on the
  // cell do nothing.
  if (petElementUI) petElementUI->Init(_config, _saveData, PetElementMode::Detail, -1, {});
  PetController* pets = PetController::Instance();
  // The -1 never reaches the controller, as each use of the id below also requires a
  // configuration.
  const int id = _config ? _config->Id : -1;
  if (nameText) nameText->SetValue(_config ? _config->Name : "");
  if (rarityText)
    rarityText->SetValue(_config ? boost::describe::enum_to_string(_config->RarityType, "") : "");
  // A pet without a record, or with a level below 1, is described as level 1.
  const int level = std::max(1, _saveData ? _saveData->Level : 1);
  if (skillDescriptionText)
    skillDescriptionText->SetValue(pets && _config ? pets->GetSkillDescription(id, level) : "");
  const bool known = pets && _config && _saveData;
  if (ownEffectText)
    ownEffectText->SetValue(
        "Damage: " + engine::NumberFormat::Format(known ? pets->GetComputedDamage(id) : 0.0f, "F0") +
        " Health: " + engine::NumberFormat::Format(known ? pets->GetComputedHealth(id) : 0.0f, "F0"));
  const bool equipped = _saveData && _saveData->IsEquipped();
  if (equipButton) equipButton->SetIsSelect(!equipped);
  if (upgradeButton) upgradeButton->SetIsSelect(pets && _config && pets->CanUpgrade(id) && IsUnlocked());
  if (equipButtonImage)
    equipButtonImage->SetSprite(engine::render::Sprites::Get(IsUnlocked() ? unlockSprite : lockSprite));
}

void PetDetailPopup::OnClickEquipButton() {
  PetController* pets = PetController::Instance();
  if (!_saveData || !IsUnlocked() || !pets) return;
  if (_saveData->IsEquipped()) {
    pets->TryUnequip(_saveData->Id);
  } else {
    // With every slot taken this gives slot 0, so equipping goes ahead there; only a configuration
    // without slots gives -1 and skips it.
    const int slot = FirstFreePetSlot();
    if (slot >= 0) pets->TryEquip(_saveData->Id, slot);
  }
  RefreshView();
  if (_onClosed) _onClosed();
  Close();
}

void PetDetailPopup::OnClickUpgradeButton() {
  PetController* pets = PetController::Instance();
  // The upgrade itself happens in this condition, so a refused one plays no sound and redraws
  // nothing.
  if (!_saveData || !pets || !pets->TryUpgrade(_saveData->Id)) return;
  Korvex::Core::AudioManager::PlayAudio(AudioID::SFX_UpgradePetWing());
  RefreshView();
  if (_onClosed) _onClosed();
}

}  // namespace Games
