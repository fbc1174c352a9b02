// Rolls the cells of new rows: one weighted draw per cell from the depth band of its row.
#pragma once

#include <cstdint>

#include "game/mining/mining_cell_save.h"
#include "game/mining/so_mining_game_data.h"

namespace Games {

// A small seeded integer generator of its own, so that rolling rows leaves the game's random source alone.
class MiningRandom {
 public:
  explicit MiningRandom(uint32_t seed) : state_(seed) {}
  // Uniform in 0..n-1; 0 for n of 1 or less.
  int Next(int n);

 private:
  uint32_t NextUInt();
  uint32_t state_;
};

class MiningSpawnGenerator {
 public:
  static MiningCellSave RollCell(SOMiningGameData& config, int depth, MiningRandom& random);
  // No band, no entries or no positive weight: a bronze resource block, and no draw is made.
  static MiningCellSave RollCellFromLevel(const MiningSpawnLevelConfig* level, MiningRandom& random);
  static MiningCellSave CreateCellFromEntry(const MiningSpawnEntry& entry);
};

}  // namespace Games
