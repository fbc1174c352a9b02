/*
 * Draws one pet cell and turns its taps into equip, unequip or selection requests. Init fills the
 * cell with a pet and InitEmptyEquippedSlot clears it; both set the whole state, so a cell can be
 * reused for either. The mode and the save record decide which areas and buttons appear. Clicks
 * change the pet controller but do not redraw the cell, which waits for its owner to call Init
 * again.
 */
#include "game/screens/pets/pet_element_ui.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/data/pets/pet_controller.h"
#include "game/data/pets/so_pet_game_data.h"
#include "platform/render/sprites.h"

namespace Games {

namespace {
void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}
// A button is a component, so its owning object is what gets switched.
void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
  if (button) button->Owner().SetActive(shown);
}
void SetText(const engine::Ref<engine::Text>& text, std::string_view value) {
  if (text) text->SetValue(value);
}
}  // namespace

engine::Color PetRarityTint(PetRarityType rarity) {
  switch (rarity) {
    case PetRarityType::Common: return {0.75f, 0.75f, 0.75f, 1};
    case PetRarityType::Uncommon: return {0.4f, 0.85f, 0.4f, 1};
    case PetRarityType::Rare: return {0.35f, 0.55f, 1.0f, 1};
    case PetRarityType::Epic: return {0.7f, 0.35f, 1.0f, 1};
    case PetRarityType::Legendary: return {1.0f, 0.75f, 0.2f, 1};
    default: return engine::Color::White();
  }
}

int FirstFreePetSlot() {
  const SOPetGameData* config = SOPetGameData::Instance();
  // Without a loaded configuration, the slot count is the default of a freshly built one.
  const int slots = config ? config->MaxEquippedSlots : SOPetGameData().MaxEquippedSlots;
  if (slots <= 0) return -1;
  PetController* pets = PetController::Instance();
  // The lowest free slot wins: with three slots and pets in 0 and 2, the result is 1. Without a
  // controller, slot 0 counts as free.
  for (int slot = 0; slot < slots; ++slot)
    if (!pets || !pets->GetPetSaveBySlot(slot)) return slot;
  // Every slot is taken: the first one's pet makes way.
  return 0;
}

void PetElementUI::Start() {
  if (myButton) myButton->OnClick().Add(this, &PetElementUI::OnClickMyButton);
  if (removeButton) removeButton->OnClick().Add(this, &PetElementUI::OnClickRemoveButton);
  if (addButton) addButton->OnClick().Add(this, &PetElementUI::OnClickAddButton);
}

void PetElementUI::OnDestroy() {
  if (myButton) myButton->OnClick().Remove(this, &PetElementUI::OnClickMyButton);
  if (removeButton) removeButton->OnClick().Remove(this, &PetElementUI::OnClickRemoveButton);
  if (addButton) addButton->OnClick().Remove(this, &PetElementUI::OnClickAddButton);
}

void PetElementUI::Init(const SOBasePetData* petData, PetInfoDataSave* saveData, PetElementMode mode,
                        int equippedSlot, OnSelected onSelected) {
  _petData = petData;
  _saveData = saveData;
  _mode = mode;
  _equippedSlot = equippedSlot;
  _onSelected = std::move(onSelected);
  RefreshView();
}

void PetElementUI::RefreshView() {
  // An empty slot has no pet, so a refresh leaves the look set by InitEmptyEquippedSlot untouched.
  if (!_petData) return;
  if (iconImage) {
    const engine::render::Sprite* icon = engine::render::Sprites::Get(_petData->IconUI);
    iconImage->SetSprite(icon);
    // The image is switched off when there is no sprite, so that no blank picture is drawn.
    iconImage->SetEnabled(icon != nullptr);
  }
  if (rarityImage) rarityImage->SetColor(PetRarityTint(_petData->RarityType));

  const bool unlocked = _saveData && _saveData->IsUnlocked;
  const int level = _saveData ? _saveData->Level : 1;
  SetText(levelText, unlocked ? fmt::format("Lvl {}", level) : "");
  RefreshShardProgress(unlocked);
  // An equipped slot never shows the locked cover, whatever its record says.
  SetShown(lockedPetArea, !unlocked && _mode != PetElementMode::EquippedSlot);

  // Being listed implies unlocked, which implies a record, so the next line can read the record
  // without its own check. The add and remove buttons therefore appear only in the inventory, and
  // never both at once.
  const bool listed = _mode == PetElementMode::Inventory && unlocked;
  const bool equipped = listed && _saveData->IsEquipped();
  SetShown(equippedArea, equipped);
  SetShown(removeButton, equipped);
  SetShown(addButton, listed && !equipped);
  // Undoes what an empty slot set, in case this cell was one before.
  SetShown(addPetArea, false);
  SetShown(fillParent, true);
}

void PetElementUI::RefreshShardProgress(bool unlocked) {
  if (!fillImage && !fillText) return;
  float fill = 0;
  std::string text;
  if (unlocked) {
    PetController* pets = PetController::Instance();
    const int needed = pets ? pets->GetRequiredShard(_petData->Id) : 0;
    // Guards the division when no shard count is required. With 20 needed, 15 shards fill 0.75 of
    // the bar; 30 fill it to 1 while the text still reads 30/20.
    if (needed > 0)
      fill = std::clamp(static_cast<float>(_saveData->CurrentShard) / static_cast<float>(needed), 0.0f, 1.0f);
    text = fmt::format("{}/{}", _saveData->CurrentShard, needed);
  }
  if (fillImage) fillImage->SetFillAmount(fill);
  SetText(fillText, text);
}

void PetElementUI::InitEmptyEquippedSlot(int slot, OnSelected onSelected) {
  // Clearing both pointers also turns the cell's own tap, add and remove handlers into no-ops.
  _petData = nullptr;
  _saveData = nullptr;
  _onSelected = std::move(onSelected);
  _mode = PetElementMode::EquippedSlot;
  _equippedSlot = slot;
  if (iconImage) {
    iconImage->SetSprite(nullptr);
    iconImage->SetEnabled(false);
  }
  SetText(levelText, "");
  SetText(fillText, "");
  if (fillImage) fillImage->SetFillAmount(0);
  SetShown(equippedArea, false);
  SetShown(removeButton, false);
  SetShown(addButton, false);
  SetShown(lockedPetArea, false);
  SetShown(addPetArea, true);
  SetShown(fillParent, false);
}

void PetElementUI::OnClickMyButton() {
  if (_petData && _saveData && _onSelected) _onSelected(_petData, _saveData);
}

void PetElementUI::OnClickRemoveButton() {
  if (!_saveData || !_saveData->IsEquipped()) return;
  if (PetController* pets = PetController::Instance()) pets->TryUnequip(_saveData->Id);
}

void PetElementUI::OnClickAddButton() {
  if (!_petData || !_saveData || !_saveData->IsUnlocked || _saveData->IsEquipped()) return;
  // Inventory cells are given -1 and so look for a free slot, which is slot 0 when all are taken;
  // a cell with its own slot uses that one.
  const int slot = _equippedSlot >= 0 ? _equippedSlot : FirstFreePetSlot();
  if (slot < 0) return;
  if (PetController* pets = PetController::Instance()) pets->TryEquip(_saveData->Id, slot);
}

}  // namespace Games
