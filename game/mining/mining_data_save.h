// The mining record "pl_mining_data": the stored window of rows of the shaft, the digger's cell, the
// selected tool, the tools' charges and daily uses, and the collected resources. Depths are row numbers,
// 1 at the top, growing downward. Times are date-time ticks (100 ns since 0001-01-01 UTC), 64-bit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/base_data_save.h"
#include "game/mining/mining_cell_save.h"
#include "game/mining/mining_resource_type.h"
#include "game/mining/mining_tool_type.h"

namespace Games {

struct MiningDepthRowSave {
  int Depth = 0;
  // Index = column; as wide as the shaft was when the row was rolled.
  std::vector<MiningCellSave> Cells;
};
BOOST_DESCRIBE_STRUCT(MiningDepthRowSave, (), (Depth, Cells))

struct MiningResourceCountSave {
  MiningResourceType ResourceType = MiningResourceType::Bronze;
  int Amount = 0;
};
BOOST_DESCRIBE_STRUCT(MiningResourceCountSave, (), (ResourceType, Amount))

struct MiningDailyToolSave {
  int CurrentUses = 0;
  int AdRemaining = 0;
  // The tick count of the UTC day of the last reset.
  int64_t LastResetDate = 0;
};
BOOST_DESCRIBE_STRUCT(MiningDailyToolSave, (), (CurrentUses, AdRemaining, LastResetDate))

class MiningDataSave : public Korvex::Core::BaseDataSave<MiningDataSave> {
 public:
  int ViewportStartDepth = 1;
  // 0 until the shaft is created.
  int MaxGeneratedDepth = 0;
  int PlayerGridX = 0;
  int PlayerDepth = 1;
  MiningToolType SelectedTool = MiningToolType::Pickaxe;
  int PickaxeCurrentCharges = 0;
  int PickaxeMaxCharges = 0;
  // When the next pickaxe charge is due; 0 while none regenerates.
  int64_t PickaxeNextRegenUtcTicks = 0;
  int64_t LastDailyResetUtcTicks = 0;
  // Of the pickaxe's daily record only the ad top-ups and the reset day are used.
  MiningDailyToolSave PickaxeDaily;
  MiningDailyToolSave DrillDaily;
  MiningDailyToolSave GoldPickaxeDaily;
  // In the order they were rolled.
  std::vector<MiningDepthRowSave> DepthRows;
  // One row per resource ever collected, in first-collected order.
  std::vector<MiningResourceCountSave> CollectedResources;

  // Far deeper than any shaft is dug, and low enough that depth sums stay inside int.
  static constexpr int kDeepestRow = 1'000'000'000;

  std::string Key() const override { return "pl_mining_data"; }
  std::string TypeName() const override { return "MiningDataSave"; }

  int GetCollectedAmount(MiningResourceType resourceType) const;
  // Ignores 0 or less; does not save.
  void AddCollectedResource(MiningResourceType resourceType, int amount);
  // True with nothing changed for 0 or less; saves when it spends; false with nothing changed when too
  // little was collected.
  bool TrySpendCollectedResource(MiningResourceType resourceType, int amount);
  MiningDepthRowSave* GetDepthRow(int depth);
  const MiningDepthRowSave* GetDepthRow(int depth) const;
  MiningCellSave* GetCell(int x, int depth);
  const MiningCellSave* GetCell(int x, int depth) const;
  void PublicSave() { Save(); }

 protected:
  void InitDefault() override;
  // A window of rows that no dug shaft can have (starting above the top, ending before it starts, or
  // deeper than kDeepestRow) is dropped, so that the shaft is made anew on the next visit; the tools,
  // their daily uses and the collected resources stay.
  void InitHasKey() override;

  KX_DATA_SAVE(MiningDataSave, ViewportStartDepth, MaxGeneratedDepth, PlayerGridX, PlayerDepth, SelectedTool,
               PickaxeCurrentCharges, PickaxeMaxCharges, PickaxeNextRegenUtcTicks, LastDailyResetUtcTicks,
               PickaxeDaily, DrillDaily, GoldPickaxeDaily, DepthRows, CollectedResources)
};

}  // namespace Games
