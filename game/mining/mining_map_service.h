// The row window of the shaft over the mining record. The shaft has no bottom, but the record keeps only
// a window of consecutive rows: from the window start down to the window end, the preview row, which is
// shown and never minable. Rows are added at the bottom one at a time and dropped at the top as the window
// slides; a stored row is never rolled again. Nothing here saves except the shaft's creation.
#pragma once

#include <cstdint>

#include "game/mining/mining_data_save.h"
#include "game/mining/mining_spawn_generator.h"
#include "game/mining/so_mining_game_data.h"

namespace Games {

class MiningMapService {
 public:
  // Creates the shaft on the first visit; leaves the tools' daily reset day alone.
  static void EnsureInitialized(MiningDataSave* save, SOMiningGameData* config);

  static int GetVisibleWindowSize(const SOMiningGameData* config);
  static int GetViewportEndDepth(const MiningDataSave* save, const SOMiningGameData* config);
  static int GetLastMineableDepth(const MiningDataSave* save, const SOMiningGameData* config);
  static bool IsPreviewDepth(int depth, const MiningDataSave* save, const SOMiningGameData* config);
  static bool IsPlayableMineDepth(int depth, const MiningDataSave* save, const SOMiningGameData* config);
  static bool IsInsideActiveViewport(int depth, const MiningDataSave* save, const SOMiningGameData* config);

  static MiningDepthRowSave CreateDepthRow(int depth, SOMiningGameData& config, MiningRandom& random);
  // Appends a rolled row for a depth not stored yet.
  static void GenerateDepth(MiningDataSave& save, SOMiningGameData& config, int depth, MiningRandom& random);
  // The same with a generator seeded from the clock and the depth.
  static void EnsureDepthGenerated(MiningDataSave& save, SOMiningGameData& config, int depth);
  static void ExpandBottomDepth(MiningDataSave& save, SOMiningGameData& config);
  // Slides the start down so that the window holds at most its size; the digger is kept inside.
  static void EnsureViewport(MiningDataSave& save, const SOMiningGameData& config);
  static void PruneDepthsBefore(MiningDataSave& save, int depth);

  static bool ShouldAdvanceSlidingGrid(const MiningDataSave* save, const SOMiningGameData* config,
                                       int completedMineDepth);
  // One row more at the bottom and one less at the top when mining that row calls for it; true when the
  // window grew or moved.
  static bool TryAdvanceSlidingGrid(MiningDataSave* save, SOMiningGameData* config, int miningTargetDepth);
  // Advances the window, at most 32 times, until the row is playable.
  static bool EnsureDepthIsMineable(MiningDataSave* save, SOMiningGameData* config, int depth,
                                    bool& viewportChanged);

  // The seed of a generator: the clock's ticks cut to 32 bits, plus an offset, wrapping.
  static uint32_t SeedFromTicks(int64_t ticks, int offset = 0);
};

}  // namespace Games
