/*
 * Draws random equipment for the forge and decides whether an item meets the auto-forge filter. A
 * roll picks a weighted rarity row, then a slot with equal chances, then one configuration of that
 * rarity with equal chances; the model version passes the row's level range on. Any missing piece
 * ends the roll with null rather than a second draw. The filter reads settings that are created on
 * first use and kept by this controller.
 */
#include "game/data/forge/forge_controller.h"

#include <algorithm>
#include <limits>
#include <string>

#include "game/data/equipment/equiment_controller.h"
#include "game/data/forge/so_rarity_config_data.h"
#include "game/data/wallet/resources_ctrl.h"
#include "platform/base/log.h"
#include "platform/base/random.h"

namespace Games {

AutoForgeDataSave& ForgeController::AutoForgeDataSave() {
  if (!_autoForgeDataSave) _autoForgeDataSave = AutoForgeDataSave::Create();
  return *_autoForgeDataSave;
}

std::vector<RarityWeight> ForgeController::RarityWeights() const {
  SORarityConfigData* levels = SORarityConfigData::Instance();
  // The rows are returned as a copy, so a caller's changes do not reach the table.
  return levels ? levels->GetCurrentLvRarity(levels->CurrentLevelRarity()) : std::vector<RarityWeight>();
}

bool ForgeController::CanLootForge(int value) const {
  return ResourcesCtrl::IsEnoughBrick(static_cast<float>(value));
}

std::optional<RarityWeight> ForgeController::RollRarityWeight() {
  const std::vector<RarityWeight> rows = RarityWeights();
  if (rows.empty()) return std::nullopt;
  // Summed in 64 bits, since several int weights together can exceed int.
  int64_t sum = 0;
  for (const RarityWeight& row : rows) sum += row.Weight;
  if (sum > 0) {
    // Weights are ints; a sum beyond int is drawn over int's range, the rows beyond it never reached.
    const int top = static_cast<int>(std::min<int64_t>(sum, std::numeric_limits<int>::max()));
    // The upper end is exclusive. With weights 50, 30 and 20, a draw of 60 fails against 50,
    // becomes 10, and then selects the second row because 10 is below 30.
    int64_t r = engine::Random::Range(0, top);
    engine::Log::Info(std::to_string(r) + "___" + std::to_string(sum));
    for (const RarityWeight& row : rows) {
      if (r < row.Weight) return row;
      r -= row.Weight;
    }
  }
  return rows.front();
}

// The row is handed back through rolled because the caller needs its level range. A non-null
// result implies that rolled holds a value; a null result may leave it set or empty.
SOBaseEquipData* ForgeController::RollEquipmentInternal(std::optional<RarityWeight>& rolled) {
  rolled = RollRarityWeight();
  SOEquimentGameData* catalogue = EquipmentDatabase();
  if (!rolled || !catalogue) return nullptr;
  const auto& slots = catalogue->LstEquipForgeSlotTypes();
  if (slots.empty()) return nullptr;
  // The slot is drawn without looking at its contents, so slots with many configurations are no
  // likelier. Null entries were left out when the list was built.
  const auto& entry = slots[engine::Random::Range(0, static_cast<int>(slots.size()))];
  if (!entry->SOEquipDatas) return nullptr;
  std::vector<SOBaseEquipData*> candidates;
  for (const std::shared_ptr<SOBaseEquipData>& data : *entry->SOEquipDatas)
    if (data && data->RarityType == rolled->RarityType) candidates.push_back(data.get());
  if (candidates.empty()) return nullptr;
  return candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))];
}

std::shared_ptr<EquipmentModelData> ForgeController::RollEquipmentModel() {
  std::optional<RarityWeight> rolled;
  const SOBaseEquipData* config = RollEquipmentInternal(rolled);
  if (!config) return nullptr;
  // Dereferencing rolled relies on the non-null configuration checked just above.
  return EquipmentModelData::FromEquipData(config, rolled->MinLogicLevel, rolled->MaxLogicLevel);
}

SOBaseEquipData* ForgeController::RollEquipment() {
  std::optional<RarityWeight> rolled;
  return RollEquipmentInternal(rolled);
}

bool ForgeController::MatchesAutoForgeCriteria(const EquipmentModelData* model) {
  if (!model) return false;
  Games::AutoForgeDataSave& settings = AutoForgeDataSave();
  // With no rarity selected, the filter lets every rarity through instead of rejecting all.
  if (settings.HasActiveRarityFilter() && !settings.IsRarityActive(model->EquipRarityType)) return false;
  if (settings.IsFilterStat && settings.HasActiveSubStatFilter()) {
    EquimentController* equipment = EquimentController::Instance();
    // The sub-stat test uses the configuration's Stats, not the model, so an item whose
    // configuration is not found fails it.
    return EquipmentHasAnySelectedSubStat(equipment ? equipment->GetBaseEquipData(model) : nullptr, settings);
  }
  return true;
}

bool ForgeController::EquipmentHasAnySelectedSubStat(const SOBaseEquipData* equipment,
                                                     Games::AutoForgeDataSave& config) {
  if (!equipment) return false;
  // One selected stat is enough; an empty Stats list never matches.
  for (const StatData& stat : equipment->Stats)
    if (config.IsSubStatActive(stat.StatType)) return true;
  return false;
}

}  // namespace Games
