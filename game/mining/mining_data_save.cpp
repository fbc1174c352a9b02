/*
 * Sets the record's starting values, checks a stored window of rows, and finds or changes rows,
 * cells and resource counts. Rows are searched by their depth number, so their place in DepthRows
 * does not matter, and GetCell builds on that search. Spending saves by itself; collecting leaves
 * the save to the caller.
 */
#include "game/mining/mining_data_save.h"

#include <algorithm>

#include "platform/base/numbers.h"

namespace Games {

void MiningDataSave::InitDefault() {
  ViewportStartDepth = 1;
  MaxGeneratedDepth = 0;
  PlayerGridX = 0;
  PlayerDepth = 1;
  SelectedTool = MiningToolType::Pickaxe;
  PickaxeCurrentCharges = 0;
  PickaxeMaxCharges = 0;
  PickaxeNextRegenUtcTicks = 0;
  LastDailyResetUtcTicks = 0;
  PickaxeDaily = {};
  DrillDaily = {};
  GoldPickaxeDaily = {};
  DepthRows.clear();
  CollectedResources.clear();
}

void MiningDataSave::InitHasKey() {
  if (MaxGeneratedDepth == 0) return;  // no shaft yet
  // A window from 40 to 52 passes; one that starts at 40 and ends at 35 fails and is dropped.
  const bool sound =
      ViewportStartDepth >= 1 && ViewportStartDepth <= MaxGeneratedDepth && MaxGeneratedDepth <= kDeepestRow;
  if (sound) return;
  ViewportStartDepth = 1;
  MaxGeneratedDepth = 0;
  PlayerGridX = 0;
  PlayerDepth = 1;
  // The rows must go with the numbers: GetDepthRow returns the first match, so an old row left
  // here would hide a new one of the same depth.
  DepthRows.clear();
}

int MiningDataSave::GetCollectedAmount(MiningResourceType resourceType) const {
  const auto found =
      std::ranges::find(CollectedResources, resourceType, &MiningResourceCountSave::ResourceType);
  return found == CollectedResources.end() ? 0 : found->Amount;
}

void MiningDataSave::AddCollectedResource(MiningResourceType resourceType, int amount) {
  if (amount <= 0) return;
  const auto found =
      std::ranges::find(CollectedResources, resourceType, &MiningResourceCountSave::ResourceType);
  if (found == CollectedResources.end()) {
    CollectedResources.push_back({resourceType, amount});
    return;
  }
  // A count that would pass the int range stays at its top.
  found->Amount = engine::SaturatingAdd(found->Amount, amount);
}

bool MiningDataSave::TrySpendCollectedResource(MiningResourceType resourceType, int amount) {
  if (amount <= 0) return true;
  const auto found =
      std::ranges::find(CollectedResources, resourceType, &MiningResourceCountSave::ResourceType);
  if (found == CollectedResources.end() || found->Amount < amount) return false;
  // Cannot fall below 0 after the check above. Spending 10 of 10 leaves a row with 0, which keeps
  // its place in the list.
  found->Amount -= amount;
  Save();
  return true;
}

// The pointer leads into DepthRows, so adding or removing rows can make it invalid; look the row
// up again after that.
const MiningDepthRowSave* MiningDataSave::GetDepthRow(int depth) const {
  const auto found = std::ranges::find(DepthRows, depth, &MiningDepthRowSave::Depth);
  return found == DepthRows.end() ? nullptr : &*found;
}

MiningDepthRowSave* MiningDataSave::GetDepthRow(int depth) {
  // Casting const away is allowed because this overload runs on a record that is not const.
  return const_cast<MiningDepthRowSave*>(std::as_const(*this).GetDepthRow(depth));
}

const MiningCellSave* MiningDataSave::GetCell(int x, int depth) const {
  const MiningDepthRowSave* row = GetDepthRow(depth);
  if (!row || x < 0 || x >= static_cast<int>(row->Cells.size())) return nullptr;
  return &row->Cells[x];
}

MiningCellSave* MiningDataSave::GetCell(int x, int depth) {
  return const_cast<MiningCellSave*>(std::as_const(*this).GetCell(x, depth));
}

}  // namespace Games
