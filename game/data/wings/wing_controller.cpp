/*
 * Turns a tier index into a wing item, its saved progress and its costs, and carries out crafting,
 * levelling, equipping and unequipping on them. The position in the catalogue ties a tier to its
 * item, while progress is stored under the item's id. The Try methods check first, then pay or
 * change data, and send their signals last. The level of an equipped wing exists twice, in the
 * inventory item and in the progress entry, and a level-up writes both.
 */
#include "game/data/wings/wing_controller.h"

#include <memory>

#include "game/data/equipment/equip_slot_type.h"
#include "game/data/equipment/equipment_model_data.h"
#include "game/data/equipment/so_equiment_game_data.h"
#include "game/data/inventory/inventory_controller.h"
#include "game/data/signals/game_signal.h"
#include "game/mining/mining_controller.h"

namespace Games {

namespace {
// The scene's mining controller when there is one; none is made on demand.
MiningController* Mine() { return MiningController::Existing(); }
}  // namespace

// The record is created on first use and kept, so later calls change the same object.
WingDataSave& WingController::WingDataSave() {
  if (!record_) record_.emplace(Korvex::Core::BaseDataSave<Games::WingDataSave>::Create());
  return *record_;
}

std::vector<SOWingEquipData*> WingController::GetWingCatalog() const {
  SOEquimentGameData* catalogue = SOEquimentGameData::Instance();
  return catalogue ? catalogue->GetWingCatalog() : std::vector<SOWingEquipData*>();
}

int WingController::MaxLevel() {
  const SOWingGameData* config = Config();
  // Without a loaded config, a default-constructed one supplies the built-in limit of 50; the cost
  // methods fall back the same way.
  return config ? config->MaxLevel : SOWingGameData().MaxLevel;
}

void WingController::Announce() {
  GameSignal::Game::Wing::OnWingDataChanged.Dispatch();
  GameSignal::UI::Wing::OnRefresh.Dispatch();
}

void WingController::SetSelectedTierIndex(int value, bool dispatchChanged) {
  const int n = static_cast<int>(GetWingCatalog().size());
  // An empty catalogue has to leave here, as the remainder below would divide by zero.
  if (n == 0) return;
  // In C++ the remainder keeps the sign of the value, hence the added n: with 4 wings, -1 becomes
  // 3 and 4 becomes 0.
  const int wrapped = ((value % n) + n) % n;
  if (wrapped == WingDataSave().selectedTierIndex) return;
  WingDataSave().selectedTierIndex = wrapped;
  WingDataSave().PublicSave();
  if (dispatchChanged) Announce();
}

SOWingEquipData* WingController::GetSelectedWingData() {
  const std::vector<SOWingEquipData*> catalogue = GetWingCatalog();
  if (catalogue.empty()) return nullptr;
  // The saved index can lie beyond the present catalogue, so it is clamped for reading: 7 with 5
  // wings picks the last one, at index 4. The saved number itself stays unchanged.
  return catalogue[std::clamp(WingDataSave().selectedTierIndex, 0, static_cast<int>(catalogue.size()) - 1)];
}

SOWingEquipData* WingController::GetWingAtTier(int tierIndex) const {
  const std::vector<SOWingEquipData*> catalogue = GetWingCatalog();
  if (tierIndex < 0 || tierIndex >= static_cast<int>(catalogue.size())) return nullptr;
  return catalogue[tierIndex];
}

WingTierProgressSave* WingController::GetTierProgress(std::string_view wingId) {
  return wingId.empty() ? nullptr : WingDataSave().GetById(wingId);
}

WingTierProgressSave& WingController::GetOrCreateTierProgress(std::string_view wingId) {
  return WingDataSave().GetOrCreate(wingId);
}

// A tier without a wing or without a progress entry counts as locked.
bool WingController::IsTierUnlocked(int tierIndex) {
  const SOWingEquipData* wing = GetWingAtTier(tierIndex);
  const WingTierProgressSave* progress = wing ? GetTierProgress(wing->Id) : nullptr;
  return progress && progress->IsUnlocked;
}

bool WingController::IsTierEquipped(int tierIndex) {
  const SOWingEquipData* wing = GetWingAtTier(tierIndex);
  InventoryController* inventory = InventoryController::Instance();
  if (!wing || !inventory) return false;
  const std::shared_ptr<EquipmentModelData> item = inventory->GetEquipment(EquipSlotType::Wing);
  // Ids are compared because the inventory holds its own item object, not the catalogue's.
  return item && item->Id == wing->Id;
}

int WingController::GetWingLevel(int tierIndex) {
  const SOWingEquipData* wing = GetWingAtTier(tierIndex);
  if (!wing) return 0;
  // IsTierEquipped has already established that the inventory and the item exist, so neither is
  // tested again. The item's level takes precedence over the progress entry.
  if (IsTierEquipped(tierIndex))
    return InventoryController::Instance()->GetEquipment(EquipSlotType::Wing)->Level;
  const WingTierProgressSave* progress = GetTierProgress(wing->Id);
  return progress ? progress->Level : 0;
}

std::vector<WingResourceCost> WingController::GetCraftCosts(int tierIndex) const {
  const SOWingGameData* config = Config();
  const std::optional<WingTierConfig> tier =
      config ? config->GetTierConfig(tierIndex) : SOWingGameData().GetTierConfig(tierIndex);
  return tier ? tier->CraftCosts : std::vector<WingResourceCost>();
}

std::vector<WingResourceCost> WingController::GetLevelUpCosts(int tierIndex, int currentLevel) const {
  const SOWingGameData* config = Config();
  const std::optional<WingTierConfig> tier =
      config ? config->GetTierConfig(tierIndex) : SOWingGameData().GetTierConfig(tierIndex);
  if (!tier) return {};
  // The multiplier is the current level plus one: the default 5 bronze stay 5 at level 0 and
  // become 20 at level 3.
  return SOWingGameData::ScaleCosts(&tier->LevelUpCosts,
                                    SOWingGameData::GetRequiredLevelUpCostMultiplier(currentLevel));
}

bool WingController::CanCraftTier(int tierIndex) const {
  const std::vector<WingResourceCost> costs = GetCraftCosts(tierIndex);
  return HasEnoughResources(&costs);
}

bool WingController::CanLevelUpTier(int tierIndex) {
  if (!IsTierUnlocked(tierIndex)) return false;
  const int level = GetWingLevel(tierIndex);
  // With a limit of 50, level 49 can still rise once and level 50 cannot.
  if (level >= MaxLevel()) return false;
  const std::vector<WingResourceCost> costs = GetLevelUpCosts(tierIndex, level);
  return HasEnoughResources(&costs);
}

bool WingController::HasEnoughResources(const std::vector<WingResourceCost>* costs) {
  if (!costs || costs->empty()) return true;
  MiningController* mining = Mine();
  // Without a mining controller no real price can be paid, while an empty one has already been
  // accepted above.
  if (!mining) return false;
  // Each entry against the whole collected amount: two entries of one resource are not added up.
  for (const WingResourceCost& cost : *costs)
    if (mining->MiningDataSave().GetCollectedAmount(cost.ResourceType) < cost.Amount) return false;
  return true;
}

bool WingController::TrySpendResources(const std::vector<WingResourceCost>* costs) {
  if (!costs || costs->empty()) return true;
  // Testing the whole list first means that a shortage in a later resource is found before an
  // earlier one has been paid.
  if (!HasEnoughResources(costs)) return false;
  // This cannot be null, because HasEnoughResources refuses a non-empty price when there is no
  // controller.
  MiningController* mining = Mine();
  // Each payment stores the mining record and sends its own data signal, so a price in two
  // resources does so twice.
  for (const WingResourceCost& cost : *costs)
    if (!mining->TrySpendCollectedResource(cost.ResourceType, cost.Amount)) return false;
  return true;
}

bool WingController::TryCraftTier(int tierIndex) {
  const std::vector<WingResourceCost> costs = GetCraftCosts(tierIndex);
  if (!HasEnoughResources(&costs)) return false;
  const SOWingEquipData* wing = GetWingAtTier(tierIndex);
  // The wing is looked up before anything is paid, so a tier missing from the catalogue costs
  // nothing.
  if (!wing) return false;
  if (!TrySpendResources(&costs)) return false;
  WingTierProgressSave& progress = GetOrCreateTierProgress(wing->Id);
  progress.IsUnlocked = true;
  // Keeps a level already stored and only lifts a negative one to 0.
  progress.Level = std::max(progress.Level, 0);
  WingDataSave().PublicSave();
  Announce();
  GameSignal::Game::Wing::OnWingCrafted.Dispatch(tierIndex);
  return true;
}

bool WingController::TryLevelUpTier(int tierIndex) {
  const SOWingEquipData* wing = GetWingAtTier(tierIndex);
  if (!wing || !IsTierUnlocked(tierIndex)) return false;
  const int level = GetWingLevel(tierIndex);
  if (level >= MaxLevel()) return false;
  const std::vector<WingResourceCost> costs = GetLevelUpCosts(tierIndex, level);
  if (!TrySpendResources(&costs)) return false;
  // The new level counts from GetWingLevel, so for an equipped wing the item decides: with the
  // item at 4 and the entry at 2, both end at 5.
  GetOrCreateTierProgress(wing->Id).Level = level + 1;
  WingDataSave().PublicSave();
  // The equipped item carries its own level. Without this step GetWingLevel, which prefers the
  // item, would not follow the level just written to the entry.
  if (IsTierEquipped(tierIndex)) {
    InventoryController* inventory = InventoryController::Instance();
    std::shared_ptr<EquipmentModelData> item = inventory->GetEquipment(EquipSlotType::Wing);
    item->Level = level + 1;
    inventory->AddEquipment(item);
  }
  Announce();
  GameSignal::Game::Wing::OnWingLevelUp.Dispatch(tierIndex);
  return true;
}

bool WingController::TryEquipTier(int tierIndex) {
  const SOWingEquipData* wing = GetWingAtTier(tierIndex);
  if (!wing || !IsTierUnlocked(tierIndex)) return false;
  InventoryController* inventory = InventoryController::Instance();
  if (!inventory) return false;
  auto item = std::make_shared<EquipmentModelData>();
  item->Id = wing->Id;
  item->EquipRarityType = wing->RarityType;
  // The level is copied into a fresh item; from then on the item is what GetWingLevel reads for
  // this tier.
  item->Level = GetWingLevel(tierIndex);
  item->EquipSlotType = EquipSlotType::Wing;
  // When the inventory refuses the item, no signal goes out.
  if (!inventory->AddEquipment(item)) return false;
  Announce();
  GameSignal::Game::Wing::OnWingEquipped.Dispatch(tierIndex);
  return true;
}

// Tier progress is left alone, so equipping the wing again takes its level from the progress
// entry.
bool WingController::TryUnequipWing() {
  InventoryController* inventory = InventoryController::Instance();
  if (!inventory || !inventory->HasEquipment(EquipSlotType::Wing)) return false;
  if (!inventory->RemoveEquipment(EquipSlotType::Wing)) return false;
  Announce();
  GameSignal::Game::Wing::OnWingUnequipped.Dispatch();
  return true;
}

}  // namespace Games
