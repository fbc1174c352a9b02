/*
 * Turns a seed and a depth band into cells. The caller owns the generator and passes it by
 * reference, so successive cells continue one sequence and the same seed with the same bands gives
 * the same cells.
 */
#include "game/mining/mining_spawn_generator.h"

#include <algorithm>

namespace Games {

uint32_t MiningRandom::NextUInt() {
  // splitmix32: every seed, 0 included, gives a full-period sequence.
  uint32_t z = (state_ += 0x9E3779B9u);
  // Each step can be undone (shifted xor, odd multiplier), so distinct states give distinct
  // outputs.
  z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
  z = (z ^ (z >> 13)) * 0xC2B2AE35u;
  return z ^ (z >> 16);
}

int MiningRandom::Next(int n) {
  if (n <= 1) return 0;
  // The 64-bit product keeps the draw uniform enough for weights of a few hundred, with no modulo bias loop.
  return static_cast<int>((static_cast<uint64_t>(NextUInt()) * static_cast<uint32_t>(n)) >> 32);
}

MiningCellSave MiningSpawnGenerator::RollCell(SOMiningGameData& config, int depth, MiningRandom& random) {
  return RollCellFromLevel(&config.GetSpawnLevelForDepth(depth), random);
}

MiningCellSave MiningSpawnGenerator::RollCellFromLevel(const MiningSpawnLevelConfig* level,
                                                       MiningRandom& random) {
  if (!level || level->Entries.empty())
    return MiningCellSave::CreateResourceBlock(MiningResourceType::Bronze);
  int64_t total = 0;
  for (const MiningSpawnEntry& entry : level->Entries) total += std::max(0, entry.SpawnWeight);
  if (total <= 0) return MiningCellSave::CreateResourceBlock(MiningResourceType::Bronze);
  const int r = random.Next(static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max())));
  int64_t running = 0;
  for (const MiningSpawnEntry& entry : level->Entries) {
    running += std::max(0, entry.SpawnWeight);
    // Weights 10, 10, 55, 20, 5 total 100: r = 9 picks the first entry, 10 the second, 75 the
    // fourth. The strict comparison keeps entries of weight 0 or less from being picked.
    if (running > r) return CreateCellFromEntry(entry);
  }
  return CreateCellFromEntry(level->Entries.back());
}

MiningCellSave MiningSpawnGenerator::CreateCellFromEntry(const MiningSpawnEntry& entry) {
  // Tested first because a floor entry may also carry a Resource block type, as the default bands
  // do.
  if (entry.CellState == MiningCellState::Walkable) return MiningCellSave::CreateWalkable();
  if (entry.BlockType == MiningBlockType::Empty) return MiningCellSave::CreateEmptyBlock();
  return MiningCellSave::CreateResourceBlock(entry.ResourceType);
}

}  // namespace Games
