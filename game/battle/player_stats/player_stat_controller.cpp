/*
 * Keeps two stat sets, the untouched base and the final result, and rebuilds the second from the
 * first whenever equipment changes. Inventory signals lead to SyncFromInventory, which refills the
 * equipped items, then to RecalculateStats, which adds their bonuses, and last to
 * ApplyFinalStatsToCharacter, which writes to the live hero. Initialize must come first: without
 * base stats a recalculation does nothing.
 */
#include "game/battle/player_stats/player_stat_controller.h"

#include <algorithm>

#include "core/game_utils.h"
#include "game/battle/stats/base_stats.h"
#include "game/battle/units/player_character.h"
#include "game/data/equipment/equiment_controller.h"
#include "game/data/equipment/so_equiment_game_data.h"
#include "game/data/inventory/inventory_controller.h"
#include "game/data/signals/game_signal.h"

namespace Games {

// A hero already assigned is kept; otherwise the one on the same object is used.
void PlayerStatController::Awake() {
  if (!playerCharacter) playerCharacter = engine::Ref<PlayerCharacter>(Get<PlayerCharacter>());
}

void PlayerStatController::OnEnable() {
  GameSignal::Game::Inventory::OnAddEquip.Add(this, &PlayerStatController::OnInventoryEquipChanged);
  GameSignal::Game::Inventory::OnRemoveEquip.Add(this, &PlayerStatController::OnInventoryEquipChanged);
  // A hero reused from the pool catches up with what changed while it was away.
  if (_baseStats) SyncFromInventory();
}

void PlayerStatController::OnDisable() {
  GameSignal::Game::Inventory::OnAddEquip.Remove(this, &PlayerStatController::OnInventoryEquipChanged);
  GameSignal::Game::Inventory::OnRemoveEquip.Remove(this, &PlayerStatController::OnInventoryEquipChanged);
}

// Only prepares the two sets. The live hero is unchanged until SyncFromInventory or
// RecalculateStats runs.
void PlayerStatController::Initialize(const std::vector<BaseStat>& baseStats) {
  StatInfo base;
  base.stats = CloneBaseStats(baseStats);
  base.EnsureSubStatsInitialized();
  _baseStats = std::move(base);
  _finalStats = _baseStats->Clone();
}

void PlayerStatController::SyncFromInventory() {
  _equippedItems.clear();
  InventoryController* inventory = InventoryController::Instance();
  SOEquimentGameData* catalogue = SOEquimentGameData::Instance();
  if (!inventory || !catalogue || catalogue->LstEquipSlotTypes.empty()) return;
  for (const auto& entry : catalogue->LstEquipSlotTypes) {
    if (!entry) continue;
    // Empty slots get no entry, so the map holds only real items.
    if (std::shared_ptr<EquipmentModelData> item = inventory->GetEquipment(entry->EquipSlotType))
      _equippedItems[entry->EquipSlotType] = std::move(item);
  }
  RecalculateStats();
}

void PlayerStatController::RecalculateStats() {
  if (!_baseStats) return;
  // Starting from a fresh clone of the base keeps bonuses from piling up: recalculating twice with
  // the same items gives the same result.
  StatInfo final = _baseStats->Clone();
  if (EquimentController* equipment = EquimentController::Instance()) {
    for (const auto& [slot, item] : _equippedItems) {
      const SOBaseEquipData* configuration = equipment->GetBaseEquipData(item.get());
      if (!configuration) continue;
      for (const StatData& stat : configuration->Stats)
        final[stat.StatType].AdditionStat(configuration->GetScaledStatValue(&stat, item->Level));
    }
  }
  // Multipliers come after all item bonuses so that they cover them too. The stats list is synced
  // next, since that list is what gets applied to the hero.
  final.ApplyGlobalMultipliers();
  final.SyncStatsListFromCache();
  _finalStats = std::move(final);
  ApplyFinalStatsToCharacter();
}

bool PlayerStatController::EquipItem(std::shared_ptr<EquipmentModelData> item) {
  if (!item) return false;
  // std::move is only a cast, so the slot is still read from a valid item before the map takes it
  // over. An item already in that slot is replaced.
  _equippedItems[item->EquipSlotType] = std::move(item);
  RecalculateStats();
  return true;
}

bool PlayerStatController::UnequipItem(EquipSlotType slot) {
  // An empty slot reports false and spares the recalculation.
  if (_equippedItems.erase(slot) == 0) return false;
  RecalculateStats();
  return true;
}

void PlayerStatController::ApplyFinalStatsToCharacter() {
  PlayerCharacter* hero = playerCharacter.Get();
  if (!hero || !_finalStats) return;
  Games::BaseStats& live = hero->Stats();
  bool hpChanged = false;
  for (const BaseStat& stat : _finalStats->stats) {
    const float before = live.GetStatValue(stat.statType);
    BaseStat* current = nullptr;
    if (stat.statType != CharacterStatType::Hp) {
      // Stats other than Hp carry no damage to preserve, so both values are overwritten.
      live.SetOrUpdateStat(stat.statType, stat.initValue, stat.currentValue);
      continue;
    }
    if (live.TryGetStat(CharacterStatType::Hp, current)) {
      const bool wasAlive = current->currentValue > 0;
      // Shifts present health by the change in maximum, capped at the new maximum. A hero at 150
      // of 1,200 who loses 200 Hp comes to 150 + 1,000 - 1,200 = -50, which the next step lifts to
      // 1.
      float present = std::min(current->currentValue + stat.initValue - current->initValue, stat.initValue);
      // A living hero keeps at least 1 health: at 0 without the death handling the fight would never end.
      if (wasAlive) present = std::max(present, MinLivingHp);
      live.SetOrUpdateStat(CharacterStatType::Hp, stat.initValue, present);
    } else {
      // With no live Hp yet there is no damage to carry over, so the final set's own current value
      // is used.
      live.SetOrUpdateStat(CharacterStatType::Hp, stat.initValue, stat.currentValue);
    }
    hpChanged = !Korvex::Core::GameUtils::Approximately(stat.initValue, before);
  }
  hero->OnEquipmentStatsApplied(hpChanged);
}

}  // namespace Games
