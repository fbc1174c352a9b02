/*
 * Builds the shaft on the first visit, tells which stored rows are shown or minable, and slides
 * the window down as mining goes deeper. It all rests on the window start and the deepest
 * generated depth in the record plus the configured window size; the window end is worked out from
 * them on each call and never stored. An advance adds the row below before it moves the start and
 * drops rows above, because the new start is counted from the deepest row.
 */
#include "game/mining/mining_map_service.h"

#include <algorithm>

#include "game/mining/mining_ticks.h"

namespace Games {

namespace {
constexpr int kMaxViewportAdvances = 32;
}

// The sum is unsigned, so it wraps by definition and neither large ticks nor a negative offset
// need a check.
uint32_t MiningMapService::SeedFromTicks(int64_t ticks, int offset) {
  return static_cast<uint32_t>(static_cast<uint64_t>(ticks)) + static_cast<uint32_t>(offset);
}

void MiningMapService::EnsureInitialized(MiningDataSave* save, SOMiningGameData* config) {
  // A positive deepest depth marks a shaft that already exists, so later calls change nothing.
  if (!save || !config || save->MaxGeneratedDepth > 0) return;
  const int windowSize = GetVisibleWindowSize(config);
  save->ViewportStartDepth = 1;
  save->MaxGeneratedDepth = windowSize;
  save->PlayerGridX = config->SpawnGridX();
  save->PlayerDepth = 1;
  save->PickaxeNextRegenUtcTicks = 0;
  save->PickaxeCurrentCharges = config->PickaxeMaxCharges;
  save->PickaxeMaxCharges = config->PickaxeMaxCharges;
  // The daily reset day is left alone: the tools' uses of today, bought ones included, stay.
  save->DepthRows.clear();
  MiningRandom random(SeedFromTicks(MiningTicks::UtcNow()));
  for (int depth = 1; depth <= windowSize; ++depth)
    save->DepthRows.push_back(CreateDepthRow(depth, *config, random));
  // Has to follow the loop, since the cell exists only once row 1 is stored. The digger starts
  // here, and the roll may have made it a block.
  if (MiningCellSave* spawn = save->GetCell(config->SpawnGridX(), 1)) spawn->SetWalkable();
  save->PublicSave();
}

int MiningMapService::GetVisibleWindowSize(const SOMiningGameData* config) {
  return config ? std::max(1, config->VisibleDepthWindow) : 1;
}

int MiningMapService::GetViewportEndDepth(const MiningDataSave* save, const SOMiningGameData* config) {
  if (!save) return 0;
  // With start 1, size 10 and 10 rows generated, the end is min(10, 10) = 10: rows 1 to 9 are
  // playable and row 10 is the preview. The sum is taken in 64 bits so that a start near the int
  // limit cannot overflow.
  const int64_t end = static_cast<int64_t>(save->ViewportStartDepth) + GetVisibleWindowSize(config) - 1;
  return static_cast<int>(std::min<int64_t>(save->MaxGeneratedDepth, end));
}

int MiningMapService::GetLastMineableDepth(const MiningDataSave* save, const SOMiningGameData* config) {
  return GetViewportEndDepth(save, config) - 1;
}

bool MiningMapService::IsPreviewDepth(int depth, const MiningDataSave* save, const SOMiningGameData* config) {
  return save && depth == GetViewportEndDepth(save, config);
}

bool MiningMapService::IsPlayableMineDepth(int depth, const MiningDataSave* save,
                                           const SOMiningGameData* config) {
  return save && depth >= save->ViewportStartDepth && depth < GetViewportEndDepth(save, config);
}

bool MiningMapService::IsInsideActiveViewport(int depth, const MiningDataSave* save,
                                              const SOMiningGameData* config) {
  return save && depth >= save->ViewportStartDepth && depth <= GetViewportEndDepth(save, config);
}

MiningDepthRowSave MiningMapService::CreateDepthRow(int depth, SOMiningGameData& config,
                                                    MiningRandom& random) {
  MiningDepthRowSave row;
  row.Depth = depth;
  for (int x = 0; x < config.GridWidth; ++x)
    row.Cells.push_back(MiningSpawnGenerator::RollCell(config, depth, random));
  return row;
}

void MiningMapService::GenerateDepth(MiningDataSave& save, SOMiningGameData& config, int depth,
                                     MiningRandom& random) {
  if (save.GetDepthRow(depth)) return;
  save.DepthRows.push_back(CreateDepthRow(depth, config, random));
  save.MaxGeneratedDepth = std::max(save.MaxGeneratedDepth, depth);
}

void MiningMapService::EnsureDepthGenerated(MiningDataSave& save, SOMiningGameData& config, int depth) {
  if (save.GetDepthRow(depth)) return;
  // The depth is part of the seed, so rows made within the same clock tick still start from
  // different seeds.
  MiningRandom random(SeedFromTicks(MiningTicks::UtcNow(), depth));
  GenerateDepth(save, config, depth, random);
}

void MiningMapService::ExpandBottomDepth(MiningDataSave& save, SOMiningGameData& config) {
  EnsureDepthGenerated(save, config, save.MaxGeneratedDepth + 1);
}

void MiningMapService::EnsureViewport(MiningDataSave& save, const SOMiningGameData& config) {
  const int windowSize = GetVisibleWindowSize(&config);
  // Nothing moves while the window can hold every depth from the start down. With start 1, deepest
  // 11 and size 10, the new start is 11 + 1 - 10 = 2: row 1 is dropped and a digger still in it is
  // put in row 2.
  if (windowSize >= save.MaxGeneratedDepth - save.ViewportStartDepth + 1) return;
  const int newStart = save.MaxGeneratedDepth + 1 - windowSize;
  PruneDepthsBefore(save, newStart);
  save.ViewportStartDepth = newStart;
  if (save.PlayerDepth < newStart) save.PlayerDepth = newStart;
}

void MiningMapService::PruneDepthsBefore(MiningDataSave& save, int depth) {
  std::erase_if(save.DepthRows, [depth](const MiningDepthRowSave& row) { return row.Depth < depth; });
}

bool MiningMapService::ShouldAdvanceSlidingGrid(const MiningDataSave* save, const SOMiningGameData* config,
                                                int completedMineDepth) {
  return save && config && completedMineDepth >= GetViewportEndDepth(save, config) - 1;
}

bool MiningMapService::TryAdvanceSlidingGrid(MiningDataSave* save, SOMiningGameData* config,
                                             int miningTargetDepth) {
  if (!ShouldAdvanceSlidingGrid(save, config, miningTargetDepth)) return false;
  // Both values are read before the changes below, because the result compares them with the state
  // afterwards. If the window has room to spare, the start stays and only the deepest depth grows,
  // which also counts as a change.
  const int end = GetViewportEndDepth(save, config);
  const int start = save->ViewportStartDepth;
  if (end >= save->MaxGeneratedDepth) ExpandBottomDepth(*save, *config);
  EnsureViewport(*save, *config);
  return end < save->MaxGeneratedDepth || start != save->ViewportStartDepth;
}

bool MiningMapService::EnsureDepthIsMineable(MiningDataSave* save, SOMiningGameData* config, int depth,
                                             bool& viewportChanged) {
  viewportChanged = false;
  if (!save || !config) return false;
  if (IsPlayableMineDepth(depth, save, config)) return true;
  // Asking for row 11 with rows 1 to 10 and size 10 takes two passes: the first generates row 11
  // and slides to 2..11, where 11 is still the preview; the second adds row 12 and slides to
  // 3..12. With a window of one row nothing is ever playable, so there the cap ends the loop.
  for (int i = 0; i < kMaxViewportAdvances && !IsPlayableMineDepth(depth, save, config); ++i) {
    if (save->MaxGeneratedDepth < depth) EnsureDepthGenerated(*save, *config, depth);
    if (!TryAdvanceSlidingGrid(save, config, GetViewportEndDepth(save, config) - 1)) break;
    viewportChanged = true;
  }
  return IsPlayableMineDepth(depth, save, config);
}

}  // namespace Games
