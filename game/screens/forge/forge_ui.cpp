/*
 * Runs forge batches as routines and keeps the rolled items as pending entries until each is
 * equipped or sold. A manual batch runs ForgeRoutine under _forgeHandle; auto mode awaits the same
 * routine inside AutoForgeRoutine under _autoForgeHandle, so stopping that handle ends the batch
 * too. Popups answer through callbacks that look the entry up by key, and IsOpenNext lets the
 * waiting batch go on. Bricks are paid up front, and _paidUnrolled counts those still owed, so
 * that a stopped batch can be refunded.
 */
#include "game/screens/forge/forge_ui.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "core/kx_pool.h"
#include "core/local_storage_utils.h"
#include "game/data/ads/log_detail_in_game.h"
#include "game/data/boost/boost_controller.h"
#include "game/data/forge/forge_controller.h"
#include "game/data/forge/so_rarity_config_data.h"
#include "game/data/game/audio_id.h"
#include "game/data/inventory/inventory_controller.h"
#include "game/data/signals/game_signal.h"
#include "game/data/wallet/resources_ctrl.h"
#include "game/screens/forge/horizontal_card_stack_layout.h"
#include "game/screens/forge/new_forge_popup.h"
#include "game/screens/forge/new_item_popup.h"
#include "platform/animation/tweens.h"
#include "platform/scene/world.h"
#include "ui/ui_popup.h"

namespace Games {

using Korvex::Core::UI::UIPopup;

namespace {
constexpr float kCardSpacing = 25;
// The bricks of the running batch not yet turned into items.
constexpr std::string_view kPaidUnrolledKey = "forge_paid_unrolled";

// Other fields are ignored, so two entries that share Id and slot cannot be told apart and
// FindPending returns the first.
bool SameEntry(const EquipmentModelData& a, const EquipmentModelData& b) {
  return a.Id == b.Id && a.EquipSlotType == b.EquipSlotType;
}
void MarkSeen(const std::string& id) {
  if (InventoryController* inventory = InventoryController::Instance()) inventory->SetSeenEquipId(id, true);
}
}  // namespace

// Null while there is no forge controller. The routines ask again after their waits instead of
// keeping the pointer.
AutoForgeDataSave* ForgeUI::AutoForgeDataSave() const {
  ForgeController* forge = ForgeController::Instance();
  return forge ? &forge->AutoForgeDataSave() : nullptr;
}

void ForgeUI::Awake() {
  if (lootForgeButton && lootForgeButton->MyButton())
    lootForgeButton->MyButton()->onClick.Add(this, &ForgeUI::OnLootForgeClick);
  // The bricks of a batch cut short by the quit are given back before the last save.
  _quitListener = engine::World::Quitting().Add(this, [self = engine::Ref<ForgeUI>(this)] {
    if (self) self->OnQuitting();
  });
  // The bricks of a batch that the last run never finished, killed before it could quit.
  const int stranded = Korvex::Core::LocalStorageUtils::GetInt(kPaidUnrolledKey, 0);
  // A batch of 5 killed after 2 rolls leaves 3 here, and 3 bricks are returned. The note is
  // cleared first, so that it is not paid out again at the next start.
  if (stranded != 0) {
    Korvex::Core::LocalStorageUtils::SetInt(kPaidUnrolledKey, 0);
    if (stranded > 0)
      ResourcesCtrl::AddResources(PlayerResourcesType::Brick, static_cast<float>(stranded), "");
  }
}

void ForgeUI::OnDestroy() { engine::World::Quitting().Remove(_quitListener); }

void ForgeUI::OnEnable() {
  // With the setting on, showing the panel starts auto-forge right away; otherwise this clears any
  // leftover chest shake.
  if (!IsAutoForging()) OnChangeAutoForge();
  GameSignal::Game::Forge::OnChangeAutoForge.Add(this, &ForgeUI::OnChangeAutoForge);
  UpdateLootButtonSelect();
}

// Stopping either routine refunds its unrolled bricks. Cards already laid out stay in the list and
// are still there when the panel returns.
void ForgeUI::OnDisable() {
  GameSignal::Game::Forge::OnChangeAutoForge.Remove(this, &ForgeUI::OnChangeAutoForge);
  StopAutoForge();
  StopForge();
}

void ForgeUI::OnQuitting() {
  StopAutoForge();
  StopForge();
  // During a quit UnrolledRefund stands aside, so the refund is made here. If it was already made,
  // the count is 0 and nothing is added.
  RefundUnrolled();
}

void ForgeUI::OnLootForgeClick() {
  // No new batch can be started by a tap until the waiting cards are dealt with.
  if (HasPendingResult()) return;
  LogDetailInGame::LogFirebase("tap_loot_chest");
  Games::AutoForgeDataSave* record = AutoForgeDataSave();
  if (record && record->IsAutoForge)
    StartAutoForge();
  else
    StartForge();
}

void ForgeUI::StartForge() {
  if (!_forgeHandle.Empty()) return;
  _forgeHandle = StartRoutine(ForgeRoutine(1));
  // A routine that ended at its first check leaves no handle.
  if (!_forgeHandle.Running()) _forgeHandle.Clear();
  UpdateLootButtonSelect();
}

void ForgeUI::StopForge() {
  if (_forgeHandle.Empty()) return;
  // The member is emptied before the stop, so code that runs during the stop already finds no
  // batch, and a nested StopForge returns at its first line.
  engine::RoutineHandle handle = _forgeHandle;
  _forgeHandle.Clear();
  handle.Stop();
  StopChestShake();
  UpdateLootButtonSelect();
}

void ForgeUI::StartAutoForge() {
  // A manual batch gives way to auto mode. The cards it has already laid out remain and hold back
  // the start below; TryResumeAutoForgeAfterPendingResolved starts it once they are gone.
  StopForge();
  Games::AutoForgeDataSave* record = AutoForgeDataSave();
  if (record && record->IsAutoForge) {
    if (!_autoForgeHandle.Empty()) return;
    if (!HasPendingResult()) {
      _autoForgeHandle = StartRoutine(AutoForgeRoutine());
      const bool running = _autoForgeHandle.Running();
      if (!running) _autoForgeHandle.Clear();
      GameSignal::Game::Forge::OnAutoForgeStarted.Dispatch();
      // A routine that stopped at its first check has already said so, before the start was announced.
      if (!running) GameSignal::Game::Forge::OnAutoForgeStopped.Dispatch();
    }
  }
  UpdateLootButtonSelect();
}

void ForgeUI::StopAutoForge() {
  // The stop is announced only if a routine was held, while the button and the chest are reset on
  // every call.
  if (!_autoForgeHandle.Empty()) {
    engine::RoutineHandle handle = _autoForgeHandle;
    _autoForgeHandle.Clear();
    handle.Stop();
    GameSignal::Game::Forge::OnAutoForgeStopped.Dispatch();
  }
  UpdateLootButtonSelect();
  StopChestShake();
}

void ForgeUI::OnChangeAutoForge() {
  Games::AutoForgeDataSave* record = AutoForgeDataSave();
  if (record && record->IsAutoForge)
    StartAutoForge();
  else
    StopAutoForge();
}

std::shared_ptr<ForgePendingEquipUI> ForgeUI::AddItemNew(
    const std::shared_ptr<EquipmentModelData>& newModel) {
  if (!newModel) return nullptr;
  auto* card = Korvex::Core::KXPool::Spawn<ItemLootElementUI>(cardTemplate, parentLstItem.Get());
  if (!card) return nullptr;
  card->Init(newModel.get(), [self = engine::Ref<ForgeUI>(this)] {
    if (self) self->PendingResult();
  });
  auto entry = std::make_shared<ForgePendingEquipUI>();
  // Both start as copies of the rolled item; a swap in OnForgeEquip later replaces the two
  // together.
  entry->ModelKey = *newModel;
  entry->NewModel = *newModel;
  if (InventoryController* inventory = InventoryController::Instance())
    if (auto equipped = inventory->GetEquipment(newModel->EquipSlotType)) entry->EquippedModel = *equipped;
  entry->ItemLootElementUI = card;
  _lstPendingResults.push_back(entry);
  UpdateViewPendingResult();
  return entry;
}

void ForgeUI::UpdateViewPendingResult() {
  // Only the front card carries the mark, because it is the one whose popup opens next.
  for (size_t i = 0; i < _lstPendingResults.size(); ++i)
    if (ItemLootElementUI* card = _lstPendingResults[i]->ItemLootElementUI.Get())
      card->SetNotifyVisible(i == 0);
  HorizontalCardStackLayout::Arrange<std::shared_ptr<ForgePendingEquipUI>>(
      _lstPendingResults,
      [](const std::shared_ptr<ForgePendingEquipUI>& entry) -> engine::RectTransform* {
        ItemLootElementUI* card = entry->ItemLootElementUI.Get();
        return card ? card->Owner().Rect() : nullptr;
      },
      kCardSpacing);
  UpdateLootButtonSelect();
}

void ForgeUI::PendingResult() {
  if (_lstPendingResults.empty()) return;
  std::shared_ptr<ForgePendingEquipUI> entry = _lstPendingResults.front();
  // Lowered before the popup opens, so that a batch waiting on it cannot pass on the answer to an
  // earlier card.
  IsOpenNext = false;
  // The slot may have changed since the entry was made (an earlier card of the batch was equipped), so the
  // popup compares against what is worn now.
  entry->EquippedModel.reset();
  if (InventoryController* inventory = InventoryController::Instance())
    if (auto equipped = inventory->GetEquipment(entry->NewModel.EquipSlotType))
      entry->EquippedModel = *equipped;
  // The popup callbacks hold copies and a reference to the panel, not the entry, which may be
  // resolved before they run.
  const EquipmentModelData item = entry->NewModel;
  engine::Ref<ForgeUI> self(this);
  // An empty slot has nothing to compare with, so this popup offers no sale callback.
  if (!entry->EquippedModel) {
    NewItemPopup::OpenViewAsync([self, item](NewItemPopup& popup) {
      popup.Init(&item, [self](const EquipmentModelData& key) {
        if (self) self->OnNewEquip(key);
      });
    });
    return;
  }
  const EquipmentModelData equipped = *entry->EquippedModel;
  NewForgePopup::OpenViewAsync([self, item, equipped](NewForgePopup& popup) {
    popup.Init(
        item, equipped,
        [self](const EquipmentModelData& key, const EquipmentModelData& offered,
               const EquipmentModelData& worn) {
          if (self) self->OnForgeEquip(key, offered, worn);
        },
        [self](const EquipmentModelData& key) {
          if (self) self->OnForgeSell(key);
        });
  });
}

std::shared_ptr<ForgePendingEquipUI> ForgeUI::FindPending(const EquipmentModelData& key) const {
  auto it = std::find_if(_lstPendingResults.begin(), _lstPendingResults.end(),
                         [&](const auto& entry) { return SameEntry(entry->ModelKey, key); });
  return it == _lstPendingResults.end() ? nullptr : *it;
}

bool ForgeUI::IsPending(const std::shared_ptr<ForgePendingEquipUI>& entry) const {
  return entry &&
         std::find(_lstPendingResults.begin(), _lstPendingResults.end(), entry) != _lstPendingResults.end();
}

// A swap, not an end: equipped goes into the inventory and equipNew takes its place on the card.
// The entry stays pending under its new key and IsOpenNext is left alone, so the batch goes on
// waiting until the card is sold.
void ForgeUI::OnForgeEquip(const EquipmentModelData& equipKey, const EquipmentModelData& equipNew,
                           const EquipmentModelData& equipped) {
  std::shared_ptr<ForgePendingEquipUI> entry = FindPending(equipKey);
  if (!entry) return;
  entry->ModelKey = equipNew;
  entry->NewModel = equipNew;
  entry->EquippedModel = equipped;
  MarkSeen(equipNew.Id);
  if (InventoryController* inventory = InventoryController::Instance())
    inventory->AddEquipment(std::make_shared<EquipmentModelData>(equipped));
  if (ItemLootElementUI* card = entry->ItemLootElementUI.Get()) card->Init(&entry->NewModel);
  UpdateViewPendingResult();
}

void ForgeUI::OnForgeSell(const EquipmentModelData& equipSellKey) {
  // Raised before the lookup, so that a key that matches no entry still releases the waiting
  // batch.
  IsOpenNext = true;
  std::shared_ptr<ForgePendingEquipUI> entry = FindPending(equipSellKey);
  if (!entry) return;
  MarkSeen(equipSellKey.Id);
  PlayCoinEffect();
  if (SORarityConfigData* config = SORarityConfigData::Instance()) config->AddLootExp(coin);
  Resolve(entry);
  // Must follow Resolve, since auto-forge does not start while an entry is pending.
  TryResumeAutoForgeAfterPendingResolved();
}

void ForgeUI::OnNewEquip(const EquipmentModelData& equipKey) {
  IsOpenNext = true;
  std::shared_ptr<ForgePendingEquipUI> entry = FindPending(equipKey);
  if (!entry) return;
  MarkSeen(equipKey.Id);
  if (ItemLootElementUI* card = entry->ItemLootElementUI.Get()) Korvex::Core::KXPool::DeSpawn(card);
  // Cleared so that Resolve does not hand the same card to the pool a second time.
  entry->ItemLootElementUI = nullptr;
  if (InventoryController* inventory = InventoryController::Instance())
    inventory->AddEquipment(std::make_shared<EquipmentModelData>(entry->NewModel));
  Resolve(entry);
  TryResumeAutoForgeAfterPendingResolved();
}

// Called from within ForgeRoutine's own loop, so it neither touches IsOpenNext nor tries to resume
// auto-forge.
void ForgeUI::RemovePendingItem(const std::shared_ptr<ForgePendingEquipUI>& pending) {
  if (!IsPending(pending)) return;
  PlayCoinEffect();
  if (SORarityConfigData* config = SORarityConfigData::Instance()) config->AddLootExp(coin);
  Resolve(pending);
}

// Returns the entry's card to the pool and forgets the entry.
void ForgeUI::Resolve(const std::shared_ptr<ForgePendingEquipUI>& entry) {
  if (ItemLootElementUI* card = entry->ItemLootElementUI.Get()) Korvex::Core::KXPool::DeSpawn(card);
  entry->ItemLootElementUI = nullptr;
  auto it = std::find(_lstPendingResults.begin(), _lstPendingResults.end(), entry);
  if (it != _lstPendingResults.end()) _lstPendingResults.erase(it);
  UpdateViewPendingResult();
}

void ForgeUI::PlayCoinEffect() {
  if (coinEffect) coinEffect->Play();
  Korvex::Core::AudioManager::PlayAudio(AudioID::SFX_ExpCollect());
}

void ForgeUI::TryResumeAutoForgeAfterPendingResolved() {
  Games::AutoForgeDataSave* record = AutoForgeDataSave();
  // A running auto routine goes on by itself when the last card leaves. The start here is for
  // cards left behind by a batch that was stopped.
  if (!HasPendingResult() && record && record->IsAutoForge && _autoForgeHandle.Empty()) StartAutoForge();
}

// With the default 0.5 seconds a multiplier of 2 gives 0.25. Multipliers under 1 count as 1, so a
// boost cannot lengthen the wait or divide by zero.
float ForgeUI::GetAutoForgeInterval() const {
  BoostController* boost = BoostController::Existing();
  if (boost && boost->IsForgeBoostActive())
    return autoForgeInterval / std::max(1.0f, boost->ForgeBoostMultiplier());
  return autoForgeInterval;
}

// The selected look means busy: cards are waiting or one of the two routines is held.
void ForgeUI::UpdateLootButtonSelect() {
  if (!lootForgeButton || !lootForgeButton->MyButton()) return;
  lootForgeButton->MyButton()->SetIsSelect(HasPendingResult() || !_forgeHandle.Empty() ||
                                           !_autoForgeHandle.Empty());
}

void ForgeUI::StopChestShake() {
  if (!chest) return;
  // The tween goes first, or it would turn the chest again after the reset.
  engine::Tweens::Kill(chest->GetTransform());
  chest->GetTransform().SetLocalRotation(0);
  chest->SetActive(false);
}

void ForgeUI::RefundUnrolled() {
  if (_paidUnrolled <= 0) return;
  const int refund = _paidUnrolled;
  // Zeroed before the bricks are added, so that a second call finds nothing left to refund.
  SetPaidUnrolled(0);
  ResourcesCtrl::AddResources(PlayerResourcesType::Brick, static_cast<float>(refund), "");
}

void ForgeUI::SetPaidUnrolled(int count) {
  _paidUnrolled = count;
  Korvex::Core::LocalStorageUtils::SetInt(kPaidUnrolledKey, count);
}

// Runs whenever the routine's frame is destroyed, whether the batch finished or was stopped. A
// batch that rolled everything has a count of 0 and gets nothing back.
ForgeUI::UnrolledRefund::~UnrolledRefund() {
  if (ui && !engine::World::IsQuitting()) ui->RefundUnrolled();
}

engine::Routine ForgeUI::ForgeRoutine(int number) {
  ForgeController* forge = ForgeController::Instance();
  // Too few bricks or no controller: nothing has been paid yet, so the routine only ends the mode
  // it runs in.
  if (!forge || !forge->CanLootForge(number)) {
    Games::AutoForgeDataSave* record = AutoForgeDataSave();
    if (record && record->IsAutoForge)
      StopAutoForge();
    else
      StopForge();
    co_return;
  }
  // Payment, note and guard follow each other without a wait, so the batch cannot be stopped
  // between paying and being covered by the refund.
  ResourcesCtrl::SubtractResources(PlayerResourcesType::Brick, static_cast<float>(number), "");
  SetPaidUnrolled(number);
  UnrolledRefund refund{engine::Ref<ForgeUI>(this)};

  if (chest) {
    chest->SetActive(true);
    engine::Tweens::Kill(chest->GetTransform());
    chest->GetTransform().SetLocalRotation(0);
    engine::Tweens::ShakeRotation(chest->GetTransform(), 2, 30, 10, 90, true);
  }
  co_await engine::Wait(2);
  if (chestOpenEffect) chestOpenEffect->Play();
  if (chest) chest->SetActive(false);

  std::vector<std::pair<EquipmentModelData, std::shared_ptr<ForgePendingEquipUI>>> batch;
  while (static_cast<int>(batch.size()) < number) {
    forge = ForgeController::Instance();
    std::shared_ptr<EquipmentModelData> item = forge ? forge->RollEquipmentModel() : nullptr;
    std::shared_ptr<ForgePendingEquipUI> entry = item ? AddItemNew(item) : nullptr;
    // A failed roll or card does not count: the loop tries again in the next frame and the brick
    // stays owed.
    if (!entry) {
      co_await engine::NextFrame();
      continue;
    }
    batch.emplace_back(*item, entry);
    // Lowered only once the card exists. In a batch of 3, a stop after the first card refunds 2.
    SetPaidUnrolled(_paidUnrolled - 1);
  }

  co_await engine::Wait(0.2);
  co_await engine::Until([] { return !UIPopup<>::IsPopupOn(); });
  for (auto& [item, entry] : batch) {
    // The player may have tapped a card and resolved this entry during the waits.
    if (!IsPending(entry)) continue;
    // Read again for each card, since the settings can change while a popup is open. With
    // auto-forge off every item is kept.
    Games::AutoForgeDataSave* record = AutoForgeDataSave();
    forge = ForgeController::Instance();
    const bool keep = !record || !record->IsAutoForge || (forge && forge->MatchesAutoForgeCriteria(&item));
    if (!keep) {
      RemovePendingItem(entry);
      continue;
    }
    if (record && record->IsAutoShowPopup) {
      PendingResult();
      // Raised by OnForgeSell or OnNewEquip; a swap does not end this wait.
      co_await engine::Until([this] { return IsOpenNext; });
      co_await engine::Wait(0.25);
    }
  }
  // Without automatic popups the cards wait here for taps. The batch is over only when none is
  // left, so auto mode does not pile up batches.
  co_await engine::Until([this] { return !HasPendingResult(); });
  // Ends a manual batch by its own handle. Under auto mode _forgeHandle is empty and this does
  // nothing.
  StopForge();
}

engine::Routine ForgeUI::AutoForgeRoutine() {
  while (true) {
    Games::AutoForgeDataSave* record = AutoForgeDataSave();
    if (!record || !record->IsAutoForge) break;
    ForgeController* forge = ForgeController::Instance();
    if (!forge || !forge->CanLootForge(record->NumberAutoForge)) {
      StopAutoForge();
      co_return;
    }
    co_await engine::Wait(GetAutoForgeInterval());
    // The settings may have changed during the interval, so the batch size is read anew;
    // ForgeRoutine checks for itself whether it can be paid.
    record = AutoForgeDataSave();
    if (!record) break;
    co_await ForgeRoutine(record->NumberAutoForge);
  }
  // Ended by itself: the handle no longer stands for a running routine.
  _autoForgeHandle.Clear();
  UpdateLootButtonSelect();
}

}  // namespace Games
