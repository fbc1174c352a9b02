/*
 * Joins the wing carousel, the detail area and the wing controller. The carousel reports a new
 * middle wing, the screen passes that tier to the detail area, and craft or level-up requests come
 * back from there to be tried on the controller. A successful action ends in RefreshView, which
 * reads the selected tier from the controller again. Data signals lead to the same redraw, but
 * only while the screen is enabled.
 */
#include "game/screens/wings/wing_craft_screen.h"

#include "game/data/equipment/equip_slot_type.h"
#include "game/data/inventory/inventory_controller.h"
#include "game/data/signals/game_signal.h"
#include "game/data/wings/wing_controller.h"
#include "game/mining/views/mining_popup.h"
#include "platform/scene/object.h"

namespace Games {

namespace {
// Visibility and interactability change together, so a hidden button is also not interactable.
void ShowButton(engine::Button* button, bool shown) {
  if (!button) return;
  button->Owner().SetActive(shown);
  button->SetInteractable(shown);
}
}  // namespace

// References set on the template win; the search only fills the gaps, and it has to be done before
// Start hands the children their callbacks.
void WingCraftScreen::Awake() {
  if (!wingInfiniteLoopingUI) wingInfiniteLoopingUI = Owner().GetInChildren<WingInfiniteLoopingUI>(true);
  if (!wingDetailAreaUI) wingDetailAreaUI = Owner().GetInChildren<WingDetailAreaUI>(true);
}

void WingCraftScreen::Start() {
  if (miningButton) miningButton->OnClick().Add(this, &WingCraftScreen::OnClickMiningButton);
  if (wingRightButton) wingRightButton->OnClick().Add(this, &WingCraftScreen::OnClickWingRightButton);
  if (wingLeftButton) wingLeftButton->OnClick().Add(this, &WingCraftScreen::OnClickWingLeftButton);
  if (equipButton) equipButton->OnClick().Add(this, &WingCraftScreen::OnClickEquipButton);
  if (unEquipButton) unEquipButton->OnClick().Add(this, &WingCraftScreen::OnClickUnequipButton);
  // The children call back through a reference that reads as empty once the screen is gone.
  engine::Ref<WingCraftScreen> self = this;
  if (wingDetailAreaUI)
    wingDetailAreaUI->Init(
        [self](int tier) {
          if (self) self->OnCraftRequested(tier);
        },
        [self](int tier) {
          if (self) self->OnLevelUpRequested(tier);
        });
  if (wingInfiniteLoopingUI)
    wingInfiniteLoopingUI->Init([self](int tier) {
      if (self) self->OnCarouselSelectionChanged(tier);
    });
  // Comes last because the carousel ignores Refresh until its Init has built the slots.
  RefreshView();
}

void WingCraftScreen::OnDestroy() {
  if (miningButton) miningButton->OnClick().Remove(this, &WingCraftScreen::OnClickMiningButton);
  if (wingRightButton) wingRightButton->OnClick().Remove(this, &WingCraftScreen::OnClickWingRightButton);
  if (wingLeftButton) wingLeftButton->OnClick().Remove(this, &WingCraftScreen::OnClickWingLeftButton);
  if (equipButton) equipButton->OnClick().Remove(this, &WingCraftScreen::OnClickEquipButton);
  if (unEquipButton) unEquipButton->OnClick().Remove(this, &WingCraftScreen::OnClickUnequipButton);
}

// Paired with OnDisable, so a disabled screen does no redraws. Changes made meanwhile are picked
// up by the RefreshView in ShowView.
void WingCraftScreen::OnEnable() {
  GameSignal::UI::Wing::OnRefresh.Add(this, &WingCraftScreen::RefreshView);
  GameSignal::Game::Wing::OnWingDataChanged.Add(this, &WingCraftScreen::RefreshView);
  GameSignal::Game::Inventory::OnAddEquip.Add(this, &WingCraftScreen::RefreshView);
  GameSignal::Game::Inventory::OnRemoveEquip.Add(this, &WingCraftScreen::RefreshView);
  GameSignal::Game::Mining::OnMiningDataChanged.Add(this, &WingCraftScreen::OnMiningDataChanged);
}

void WingCraftScreen::OnDisable() {
  GameSignal::UI::Wing::OnRefresh.Remove(this, &WingCraftScreen::RefreshView);
  GameSignal::Game::Wing::OnWingDataChanged.Remove(this, &WingCraftScreen::RefreshView);
  GameSignal::Game::Inventory::OnAddEquip.Remove(this, &WingCraftScreen::RefreshView);
  GameSignal::Game::Inventory::OnRemoveEquip.Remove(this, &WingCraftScreen::RefreshView);
  GameSignal::Game::Mining::OnMiningDataChanged.Remove(this, &WingCraftScreen::OnMiningDataChanged);
}

void WingCraftScreen::ShowView() {
  GameSignal::UI::OnChanegTopBarView.Dispatch("Wings");
  RefreshView();
}

// The controller's selection replaces the local one, so both children and the equip buttons are
// drawn for the same tier. Without a controller the screen stays as it was.
void WingCraftScreen::RefreshView() {
  WingController* wings = WingController::Instance();
  if (!wings) return;
  _selectedTierIndex = wings->SelectedTierIndex();
  if (wingInfiniteLoopingUI) wingInfiniteLoopingUI->Refresh();
  if (wingDetailAreaUI) wingDetailAreaUI->Refresh(_selectedTierIndex);
  RefreshEquipButtons();
}

// A locked wing shows neither button unless it counts as equipped. An unlocked wing shows equip
// while it is not worn, and take off once it is worn and the inventory holds something in the wing
// slot. Without a wing controller both are hidden.
void WingCraftScreen::RefreshEquipButtons() {
  WingController* wings = WingController::Instance();
  InventoryController* inventory = InventoryController::Instance();
  const bool unlocked = wings && wings->IsTierUnlocked(_selectedTierIndex);
  const bool equipped = wings && wings->IsTierEquipped(_selectedTierIndex);
  const bool hasWing = inventory && inventory->HasEquipment(EquipSlotType::Wing);
  ShowButton(equipButton.Get(), unlocked && !equipped);
  ShowButton(unEquipButton.Get(), equipped && hasWing);
}

// The carousel has already redrawn itself and stored the tier in the controller before calling, so
// only the detail area and the buttons follow here.
void WingCraftScreen::OnCarouselSelectionChanged(int tierIndex) {
  _selectedTierIndex = tierIndex;
  if (wingDetailAreaUI) wingDetailAreaUI->Refresh(tierIndex);
  RefreshEquipButtons();
}

// A refused craft changes nothing on the screen. The tier comes from the detail area, which is the
// one whose costs the player saw.
void WingCraftScreen::OnCraftRequested(int tierIndex) {
  WingController* wings = WingController::Instance();
  if (wings && wings->TryCraftTier(tierIndex)) RefreshView();
}

void WingCraftScreen::OnLevelUpRequested(int tierIndex) {
  WingController* wings = WingController::Instance();
  if (wings && wings->TryLevelUpTier(tierIndex)) RefreshView();
}

void WingCraftScreen::OnClickMiningButton() {
  MiningPopup::OpenViewAsync([](MiningPopup& popup) { popup.Init(); });
}

// Only the carousel is asked to move. _selectedTierIndex changes when it reports back, so during
// the slide the equip button still acts on the previous wing.
void WingCraftScreen::OnClickWingLeftButton() {
  if (wingInfiniteLoopingUI) wingInfiniteLoopingUI->SelectPrevious();
}

void WingCraftScreen::OnClickWingRightButton() {
  if (wingInfiniteLoopingUI) wingInfiniteLoopingUI->SelectNext();
}

void WingCraftScreen::OnClickEquipButton() {
  WingController* wings = WingController::Instance();
  if (wings && wings->TryEquipTier(_selectedTierIndex)) RefreshView();
}

// Takes no tier, unlike equipping: the controller is asked to remove whatever wing is worn.
void WingCraftScreen::OnClickUnequipButton() {
  WingController* wings = WingController::Instance();
  if (wings && wings->TryUnequipWing()) RefreshView();
}

}  // namespace Games
