// Owns the wing record and the wing rules: crafting a tier once, levelling it, equipping it as the wing-slot
// item, all paid in mining resources.
#pragma once

#include <optional>
#include <vector>

#include "core/mono_singleton.h"
#include "game/data/equipment/so_wing_equip_data.h"
#include "game/data/wings/so_wing_game_data.h"
#include "game/data/wings/wing_data_save.h"

namespace Games {

class WingController : public Korvex::Core::MonoSingleton<WingController> {
 public:
  Games::WingDataSave& WingDataSave();
  static const SOWingGameData* Config() { return SOWingGameData::Instance(); }
  // The wing items in tier order.
  std::vector<SOWingEquipData*> GetWingCatalog() const;

  int SelectedTierIndex() { return WingDataSave().selectedTierIndex; }
  void SetSelectedTierIndex(int value) { SetSelectedTierIndex(value, true); }
  // Wrapped into the catalogue; nothing for an empty catalogue or an unchanged index.
  void SetSelectedTierIndex(int value, bool dispatchChanged);
  void SetSelectedTierIndexSilent(int value) { SetSelectedTierIndex(value, false); }
  SOWingEquipData* GetSelectedWingData();
  SOWingEquipData* GetWingAtTier(int tierIndex) const;
  WingTierProgressSave* GetTierProgress(std::string_view wingId);
  WingTierProgressSave& GetOrCreateTierProgress(std::string_view wingId);
  bool IsTierUnlocked(int tierIndex);
  // The equipped item's level when it is this tier's wing, else the tier's entry; 0 for no wing.
  int GetWingLevel(int tierIndex);
  bool IsTierEquipped(int tierIndex);
  std::vector<WingResourceCost> GetCraftCosts(int tierIndex) const;
  std::vector<WingResourceCost> GetLevelUpCosts(int tierIndex, int currentLevel) const;
  bool CanCraftTier(int tierIndex) const;
  bool CanLevelUpTier(int tierIndex);
  bool TryCraftTier(int tierIndex);
  bool TryLevelUpTier(int tierIndex);
  bool TryEquipTier(int tierIndex);
  bool TryUnequipWing();

  // Each cost on its own against the whole collected amount of its resource; an empty list is affordable.
  static bool HasEnoughResources(const std::vector<WingResourceCost>* costs);
  // Checks in full, then pays cost by cost.
  static bool TrySpendResources(const std::vector<WingResourceCost>* costs);

 private:
  static int MaxLevel();
  void Announce();

  std::optional<Games::WingDataSave> record_;
};

}  // namespace Games
