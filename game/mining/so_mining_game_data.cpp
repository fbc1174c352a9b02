/*
 * Supplies the default tables and answers lookups by depth, resource or cell. Each lookup that
 * needs a table first fills it if it is empty, which is why these methods are not const and may
 * read the first element freely. The references they return point into the tables and hold only
 * while those stay unchanged.
 */
#include "game/mining/so_mining_game_data.h"

#include <algorithm>

#include "core/config_assets.h"

namespace Games {

KX_CONFIG_ASSET(SOMiningGameData);

SOMiningGameData* SOMiningGameData::Instance() { return ScriptableObjectSingleton::Instance(); }

namespace {

// The weights are relative and need not add up to 100. Gold has 5 of 100 in the first default band
// and 15 of 53 in the last, about 28 percent.
MiningSpawnLevelConfig Band(int minDepth, int maxDepth, int walkable, int empty, int bronze, int silver,
                            int gold) {
  using enum MiningCellState;
  using enum MiningBlockType;
  return {minDepth,
          maxDepth,
          {{Walkable, Resource, MiningResourceType::Bronze, walkable},
           {Block, Empty, MiningResourceType::Bronze, empty},
           {Block, Resource, MiningResourceType::Bronze, bronze},
           {Block, Resource, MiningResourceType::Silver, silver},
           {Block, Resource, MiningResourceType::Gold, gold}}};
}

}  // namespace

std::vector<MiningSpawnLevelConfig> SOMiningGameData::DefaultSpawnLevels() {
  // Neighbouring bands share a number without overlapping, as the upper bound is excluded: row 100
  // belongs to the second band.
  return {Band(0, 100, 10, 10, 55, 20, 5), Band(100, 200, 8, 10, 40, 25, 15),
          Band(200, 500, 5, 8, 25, 25, 20), Band(500, 1000, 4, 6, 20, 20, 18),
          Band(1000, -1, 3, 5, 15, 15, 15)};
}

std::vector<MiningResourceWeightEntry> SOMiningGameData::DefaultResourceWeights() {
  // Bronze comes first, which also makes it the fallback of GetResourceEntry.
  return {{MiningResourceType::Bronze, {0.55f, 0.55f, 0.55f, 1}, {}, {}, {}},
          {MiningResourceType::Silver, {0.2f, 0.2f, 0.2f, 1}, {}, {}, {}},
          {MiningResourceType::Gold, {0.65f, 0.45f, 0.35f, 1}, {}, {}, {}}};
}

void SOMiningGameData::EnsureSpawnLevels() {
  if (SpawnLevels.empty()) SpawnLevels = DefaultSpawnLevels();
}

void SOMiningGameData::EnsureResourceWeights() {
  if (ResourceWeights.empty()) ResourceWeights = DefaultResourceWeights();
}

// Width 10 gives column 5. The inner max keeps the upper limit from dropping below 0, which clamp
// requires, so a width of 0 or less gives column 0.
int SOMiningGameData::SpawnGridX() const { return std::clamp(GridWidth / 2, 0, std::max(0, GridWidth - 1)); }

const MiningSpawnLevelConfig& SOMiningGameData::GetSpawnLevelForDepth(int depth) {
  EnsureSpawnLevels();
  const MiningSpawnLevelConfig* kept = nullptr;
  for (const MiningSpawnLevelConfig& band : SpawnLevels)
    if (band.ContainsDepth(depth) && (!kept || band.MinDepth >= kept->MinDepth)) kept = &band;
  if (kept) return *kept;
  const MiningSpawnLevelConfig* shallowest = &SpawnLevels.front();
  const MiningSpawnLevelConfig* deepest = &SpawnLevels.front();
  for (const MiningSpawnLevelConfig& band : SpawnLevels) {
    if (band.MinDepth < shallowest->MinDepth) shallowest = &band;
    if (band.MinDepth > deepest->MinDepth) deepest = &band;
  }
  // A row in a gap also gets the deepest-starting band: with bands 0..10, 20..30 and 40..50, row
  // 15 gets the one from 40.
  return depth < shallowest->MinDepth ? *shallowest : *deepest;
}

int SOMiningGameData::GetSpawnLevelIndexForDepth(int depth) {
  const MiningSpawnLevelConfig& band = GetSpawnLevelForDepth(depth);
  // Bands with identical bounds all yield the index of the first of them; the progress reads only
  // the bounds, so it comes out the same.
  for (size_t i = 0; i < SpawnLevels.size(); ++i)
    if (&SpawnLevels[i] == &band ||
        (SpawnLevels[i].MinDepth == band.MinDepth && SpawnLevels[i].MaxDepth == band.MaxDepth))
      return static_cast<int>(i);
  return 0;
}

float SOMiningGameData::GetProgressToNextSpawnLevel(int maxGeneratedDepth, int& nextBoundaryDepth) {
  EnsureSpawnLevels();
  const MiningSpawnLevelConfig& band = SpawnLevels[GetSpawnLevelIndexForDepth(maxGeneratedDepth)];
  // A bottomless band has no next one, so progress is full and the boundary is the depth itself:
  // 1200 in the default bands gives 1 and 1200.
  if (band.MaxDepth < 0) {
    nextBoundaryDepth = std::max(maxGeneratedDepth, band.MinDepth);
    return 1;
  }
  nextBoundaryDepth = band.MaxDepth;
  const int span = band.MaxDepth - band.MinDepth;
  // Avoids dividing by zero or a negative span. Such a band contains no row and is met only as the
  // fallback outside every band.
  if (span <= 0) return 1;
  // Row 150 in the band 100..200 gives 50 / 100 = 0.5. The clamp matters for fallback bands, where
  // the row can lie outside the bounds.
  return std::clamp(static_cast<float>(maxGeneratedDepth - band.MinDepth) / static_cast<float>(span), 0.0f,
                    1.0f);
}

const MiningResourceWeightEntry& SOMiningGameData::GetResourceEntry(MiningResourceType resourceType) {
  EnsureResourceWeights();
  const auto found =
      std::ranges::find(ResourceWeights, resourceType, &MiningResourceWeightEntry::ResourceType);
  return found == ResourceWeights.end() ? ResourceWeights.front() : *found;
}

engine::Color SOMiningGameData::GetResourceColor(MiningResourceType resourceType) {
  return GetResourceEntry(resourceType).DisplayColor.ToColor();
}

const std::string& SOMiningGameData::GetResourceBlockSprite(MiningResourceType resourceType) {
  return GetResourceEntry(resourceType).BlockSprite;
}

const std::string& SOMiningGameData::GetResourceIcon(MiningResourceType resourceType) {
  return GetResourceEntry(resourceType).IconResource;
}

std::string SOMiningGameData::GetCellBlockSprite(const MiningCellSave* cell) {
  if (!cell || cell->IsWalkableCell()) return {};
  if (cell->BlockType == MiningBlockType::Empty) return EmptyBlockSprite;
  return GetResourceBlockSprite(cell->ResourceType);
}

std::string SOMiningGameData::GetCellBlockVfx(const MiningCellSave* cell) {
  // Floor is not turned away here, unlike in GetCellBlockSprite, so a mined cell still reaches the
  // lookup by block type.
  if (!cell) return {};
  if (cell->BlockType == MiningBlockType::Empty) return vfxEmpty;
  return GetResourceEntry(cell->ResourceType).Vfx;
}

}  // namespace Games
