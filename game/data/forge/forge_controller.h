// Turns one tap on the loot chest into one random item: a rarity by the current forge level's weights, then a
// slot, then a configuration of that rarity in that slot, then a level in the rarity's range. Changes no
// balance, inventory or record; it also answers the auto-forge filter and owns its settings.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/mono_singleton.h"
#include "game/data/equipment/equipment_model_data.h"
#include "game/data/equipment/so_equiment_game_data.h"
#include "game/data/forge/auto_forge_data_save.h"
#include "game/data/forge/rarity_weight.h"

namespace Games {

class ForgeController : public Korvex::Core::MonoSingleton<ForgeController> {
 public:
  Games::AutoForgeDataSave& AutoForgeDataSave();
  SOEquimentGameData* EquipmentDatabase() const { return SOEquimentGameData::Instance(); }
  // The rarity rows of the current forge level; empty without a table or rows.
  std::vector<RarityWeight> RarityWeights() const;

  // The brick balance covers value.
  bool CanLootForge(int value) const;
  // A new item, or null when the drawn slot has no configuration of the drawn rarity.
  std::shared_ptr<EquipmentModelData> RollEquipmentModel();
  // The same roll without the level: the configuration only.
  SOBaseEquipData* RollEquipment();
  bool MatchesAutoForgeCriteria(const EquipmentModelData* model);
  // The configuration lists a sub-stat that the filter selects.
  static bool EquipmentHasAnySelectedSubStat(const SOBaseEquipData* equipment,
                                             Games::AutoForgeDataSave& config);

 private:
  // The drawn row; the first row when the weights do not sum above 0. None without rows.
  std::optional<RarityWeight> RollRarityWeight();
  SOBaseEquipData* RollEquipmentInternal(std::optional<RarityWeight>& rolled);

  std::optional<Games::AutoForgeDataSave> _autoForgeDataSave;
};

}  // namespace Games
