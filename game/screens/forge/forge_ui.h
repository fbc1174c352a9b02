// The forge panel: a tap on the loot chest pays bricks, shakes the chest, rolls items and lays them out as
// pending cards, then walks the cards and opens a result popup for each until it is equipped or sold. With
// auto-forge on it repeats batches on a timer and sells at once what the auto-forge filter does not keep.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/data/equipment/equipment_model_data.h"
#include "game/data/forge/auto_forge_data_save.h"
#include "game/screens/forge/auto_forge_button.h"
#include "game/screens/forge/item_loot_element_ui.h"
#include "game/screens/forge/loot_forge_button.h"
#include "platform/render/ui_particle_system.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"
#include "platform/scene/template.h"

namespace Games {

// One pending card. Entries are found by the Id and slot of ModelKey.
struct ForgePendingEquipUI {
  EquipmentModelData ModelKey;
  EquipmentModelData NewModel;
  // What the slot held when the entry was made or last swapped; none for an empty slot.
  std::optional<EquipmentModelData> EquippedModel;
  engine::Ref<Games::ItemLootElementUI> ItemLootElementUI;
};

class ForgeUI : public engine::Component {
 public:
  engine::Ref<engine::Object> parentLstItem;
  // Spawned through the object pool under parentLstItem.
  const engine::Template* cardTemplate = nullptr;
  engine::Ref<Games::LootForgeButton> lootForgeButton;
  engine::Ref<Games::AutoForgeButton> autoForgeButton;
  float autoForgeInterval = 0.5f;
  engine::Ref<engine::Object> chest;
  engine::Ref<engine::UIParticleSystem> chestOpenEffect;
  engine::Ref<engine::UIParticleSystem> coinEffect;
  // Loot experience per sold item, before the multipliers.
  int coin = 10;
  // False while a result popup waits for its entry; true once an entry is resolved.
  bool IsOpenNext = false;

  bool HasPendingResult() const { return !_lstPendingResults.empty(); }
  bool IsAutoForging() const { return _autoForgeHandle.Running(); }
  bool IsForging() const { return _forgeHandle.Running(); }
  Games::AutoForgeDataSave* AutoForgeDataSave() const;
  const std::vector<std::shared_ptr<ForgePendingEquipUI>>& PendingResults() const {
    return _lstPendingResults;
  }

  void OnLootForgeClick();
  void StartForge();
  void StopForge();
  void StartAutoForge();
  void StopAutoForge();
  void OnChangeAutoForge();

  // Null for a missing item.
  std::shared_ptr<ForgePendingEquipUI> AddItemNew(const std::shared_ptr<EquipmentModelData>& newModel);
  void UpdateViewPendingResult();
  // Opens the popup of the first pending entry, whichever card was tapped.
  void PendingResult();
  void OnForgeEquip(const EquipmentModelData& equipKey, const EquipmentModelData& equipNew,
                    const EquipmentModelData& equipped);
  void OnForgeSell(const EquipmentModelData& equipSellKey);
  void OnNewEquip(const EquipmentModelData& equipKey);
  // The automatic sale: no event, nothing marked seen. An entry no longer pending is ignored.
  void RemovePendingItem(const std::shared_ptr<ForgePendingEquipUI>& pending);
  void TryResumeAutoForgeAfterPendingResolved();
  float GetAutoForgeInterval() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Gives back the bricks paid for items that a stopped batch never rolled.
  struct UnrolledRefund {
    engine::Ref<ForgeUI> ui;
    ~UnrolledRefund();
  };

  engine::Routine ForgeRoutine(int number);
  engine::Routine AutoForgeRoutine();
  std::shared_ptr<ForgePendingEquipUI> FindPending(const EquipmentModelData& key) const;
  bool IsPending(const std::shared_ptr<ForgePendingEquipUI>& entry) const;
  void Resolve(const std::shared_ptr<ForgePendingEquipUI>& entry);
  void PlayCoinEffect();
  void UpdateLootButtonSelect();
  void StopChestShake();
  void RefundUnrolled();
  // Stores the count with the frame's other writes, so that the price and this note commit together.
  void SetPaidUnrolled(int count);
  void OnQuitting();

  std::vector<std::shared_ptr<ForgePendingEquipUI>> _lstPendingResults;
  engine::RoutineHandle _autoForgeHandle;
  engine::RoutineHandle _forgeHandle;
  // Bricks paid for items the running batch has not rolled yet. Also stored: a batch that a crash cut
  // short is given back at the next start.
  int _paidUnrolled = 0;
  engine::ListenerId _quitListener = 0;
};

}  // namespace Games
