/*
 * Adds base power, equipped items and equipped pets into one cached number and dispatches it with
 * its difference from the previous one. The signals for game start, equipping, unequipping and pet
 * changes all lead to the same recalculation, which sums from scratch instead of applying deltas.
 * An absent singleton, config or model counts as 0, so the rest still yields a total.
 */
#include "game/data/power/player_power_controller.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/data/equipment/equiment_controller.h"
#include "game/data/equipment/so_equiment_game_data.h"
#include "game/data/inventory/inventory_controller.h"
#include "game/data/pets/pet_controller.h"
#include "game/data/power/so_player_power_data.h"
#include "game/data/signals/game_signal.h"
#include "platform/base/numbers.h"

namespace Games {
namespace {

// The weights in force: the table, or its defaults while it is absent.
const SOPlayerPowerData& Weights() {
  // Static because a reference to it is returned. The table is asked for on each call, so one that
  // appears later replaces the defaults.
  static const SOPlayerPowerData defaults;
  const SOPlayerPowerData* table = SOPlayerPowerData::Instance();
  return table ? *table : defaults;
}

}  // namespace

void PlayerPowerController::OnEnable() {
  GameSignal::Game::System::OnGameInitializeStarted.Add(this, &PlayerPowerController::OnGameInitialized);
  GameSignal::Game::Inventory::OnAddEquip.Add(this, &PlayerPowerController::OnEquipmentOrPetsChanged);
  GameSignal::Game::Inventory::OnRemoveEquip.Add(this, &PlayerPowerController::OnEquipmentOrPetsChanged);
  GameSignal::Game::Pet::OnPetDataChanged.Add(this, &PlayerPowerController::OnEquipmentOrPetsChanged);
}

// Each Add in OnEnable needs its matching Remove here, or the signal would still call the disabled
// controller.
void PlayerPowerController::OnDisable() {
  GameSignal::Game::System::OnGameInitializeStarted.Remove(this, &PlayerPowerController::OnGameInitialized);
  GameSignal::Game::Inventory::OnAddEquip.Remove(this, &PlayerPowerController::OnEquipmentOrPetsChanged);
  GameSignal::Game::Inventory::OnRemoveEquip.Remove(this, &PlayerPowerController::OnEquipmentOrPetsChanged);
  GameSignal::Game::Pet::OnPetDataChanged.Remove(this, &PlayerPowerController::OnEquipmentOrPetsChanged);
}

// The first total is announced without a banner, since the step from 0 is no change the player
// made. The flag is set last, so a change raised by a listener during this first dispatch stays
// without a banner too.
void PlayerPowerController::OnGameInitialized() {
  RecalculatePower(false);
  _hasInitialized = true;
}

void PlayerPowerController::OnEquipmentOrPetsChanged() { RecalculatePower(_hasInitialized); }

// Dispatches even when the total is unchanged, with change 0 and no banner. Going from 500 to 620
// sends 620 and 120.
void PlayerPowerController::RecalculatePower(bool showBanner) {
  const int old = currentPower_;
  currentPower_ = CalculateTotalPower();
  const int change = engine::SaturatingSub(currentPower_, old);
  GameSignal::Game::Power::OnPowerChanged.Dispatch(currentPower_, change, showBanner && currentPower_ != old);
}

// Items are found by walking the catalogue's slots and asking the inventory for each one. Without
// either of the two, base and pets still count.
int PlayerPowerController::CalculateTotalPower() {
  int power = Weights().BasePower();
  InventoryController* inventory = InventoryController::Instance();
  SOEquimentGameData* catalogue = SOEquimentGameData::Instance();
  if (inventory && catalogue) {
    for (const auto& entry : catalogue->LstEquipSlotTypes) {
      if (!entry) continue;
      // The shared pointer keeps the item alive while the raw pointer is in use.
      const std::shared_ptr<EquipmentModelData> item = inventory->GetEquipment(entry->EquipSlotType);
      power = engine::SaturatingAdd(power, CalculateItemPower(item.get()));
    }
  }
  return engine::SaturatingAdd(power, CalculateEquippedPetsPower());
}

// Only Atk and Hp stats count. With the default weights, a Rare item with scaled Atk 10 and Hp 20
// gives 26 * (9 * 10) + 26 * (3 * 20) = 3900.
int PlayerPowerController::CalculateItemPower(const EquipmentModelData* model) const {
  if (!model) return 0;
  EquimentController* equipment = EquimentController::Instance();
  if (!equipment) return 0;
  const SOBaseEquipData* config = equipment->GetBaseEquipData(model);
  if (!config) return 0;
  const SOPlayerPowerData& weights = Weights();
  const float m = weights.GetRarityMultiplier(model->EquipRarityType);
  if (m <= 0) return 0;
  float sum = 0;
  for (const StatData& stat : config->Stats) {
    const float value = config->GetScaledStatValue(&stat, model->Level);
    if (stat.StatType == CharacterStatType::Atk)
      sum += m * (weights.AtkConversionRate() * value);
    else if (stat.StatType == CharacterStatType::Hp)
      sum += m * (weights.HealthConversionRate() * value);
  }
  // Rounded once after the sum, so fractions of single stats are not lost one by one.
  return engine::RoundToInt(sum);
}

int PlayerPowerController::CalculateEquippedPetsPower() {
  PetController* pets = PetController::Instance();
  if (!pets) return 0;
  int power = 0;
  for (const PetInfoDataSave* save : pets->GetEquippedPets())
    power = engine::SaturatingAdd(power, CalculatePetPower(save));
  return power;
}

// Follows the item formula with the pet's own rarity factor: at factor 1, health 100 and damage 10
// give 300 + 90 = 390.
int PlayerPowerController::CalculatePetPower(const PetInfoDataSave* save) const {
  if (!save) return 0;
  PetController* pets = PetController::Instance();
  if (!pets) return 0;
  const SOBasePetData* config = pets->GetPetConfig(save->Id);
  if (!config) return 0;
  const SOPlayerPowerData& weights = Weights();
  const float m = weights.GetPetRarityMultiplier(config->RarityType);
  if (m <= 0) return 0;
  // A saved level below 1 counts as level 1.
  const int level = std::max(save->Level, 1);
  const float power = m * (weights.HealthConversionRate() * config->GetHealthAtLevel(level)) +
                      m * (weights.AtkConversionRate() * config->GetDamageAtLevel(level));
  return engine::RoundToInt(power);
}

}  // namespace Games
