// The mining world's tuning table: the shaft's size, the digger's pace, the tools' allowances, the depth
// bands that decide what each new cell is, and how each resource looks. Lookups never fail on an empty
// table: the default bands and display entries are filled in first.
#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/scriptable_object_singleton.h"
#include "game/mining/mining_cell_save.h"
#include "game/mining/mining_resource_type.h"
#include "platform/base/math.h"

namespace Games {

struct MiningDailyToolConfig {
  int FreePerDay = 1;
  int AdPerDay = 6;
};
BOOST_DESCRIBE_STRUCT(MiningDailyToolConfig, (), (FreePerDay, AdPerDay))

// One weighted outcome of a band. A Walkable entry makes floor whatever its other fields say.
struct MiningSpawnEntry {
  MiningCellState CellState = MiningCellState::Block;
  MiningBlockType BlockType = MiningBlockType::Resource;
  MiningResourceType ResourceType = MiningResourceType::Bronze;
  int SpawnWeight = 1;
};
BOOST_DESCRIBE_STRUCT(MiningSpawnEntry, (), (CellState, BlockType, ResourceType, SpawnWeight))

// The rows from MinDepth (included) to MaxDepth (excluded; negative: no bottom).
struct MiningSpawnLevelConfig {
  int MinDepth = 0;
  int MaxDepth = -1;
  std::vector<MiningSpawnEntry> Entries;

  bool ContainsDepth(int depth) const { return depth >= MinDepth && (MaxDepth < 0 || depth < MaxDepth); }
};
BOOST_DESCRIBE_STRUCT(MiningSpawnLevelConfig, (), (MinDepth, MaxDepth, Entries))

// Straight RGBA in 0..1.
struct MiningDisplayColor {
  float r = 0.5f, g = 0.5f, b = 0.5f, a = 1;

  engine::Color ToColor() const { return {r, g, b, a}; }
  bool operator==(const MiningDisplayColor&) const = default;
};
BOOST_DESCRIBE_STRUCT(MiningDisplayColor, (), (r, g, b, a))

// How one resource shows: block sprite, inline icon and the effect played when such a block is mined.
struct MiningResourceWeightEntry {
  MiningResourceType ResourceType = MiningResourceType::Bronze;
  MiningDisplayColor DisplayColor;
  std::string BlockSprite;
  std::string IconResource;
  // Template id of the effect.
  std::string Vfx;
};
BOOST_DESCRIBE_STRUCT(MiningResourceWeightEntry, (),
                      (ResourceType, DisplayColor, BlockSprite, IconResource, Vfx))

class SOMiningGameData : public Korvex::Core::ScriptableObjectSingleton<SOMiningGameData> {
 public:
  // Defined beside the class's registration, so that every user links it in.
  static SOMiningGameData* Instance();

  int GridWidth = 10;
  int GridHeight = 10;
  int InitialDepthCount = 10;
  // Rows of the window, the preview row included; below 1 counts as 1.
  int VisibleDepthWindow = 10;
  float CellSize = 1;
  float MoveSpeed = 4;
  float MineAnimationDuration = 1;
  int PickaxeMaxCharges = 30;
  int PickaxeRegenMinutes = 5;
  int PickaxeAdPerDay = 6;
  MiningDailyToolConfig DrillConfig;
  // Rows a drill goes down, the tapped row included.
  int DrillDepthCount = 10;
  float DrillDepthDuration = 0.5f;
  MiningDailyToolConfig GoldPickaxeConfig;
  int GoldPickaxeDepthCount = 3;
  std::vector<MiningSpawnLevelConfig> SpawnLevels;
  std::string EmptyBlockSprite;
  // Template id of the effect played when an empty block is mined.
  std::string vfxEmpty;
  std::vector<MiningResourceWeightEntry> ResourceWeights;

  // The digger's first column: the middle one.
  int SpawnGridX() const;
  // The band that governs a row: the deepest-starting band containing it (the later of equals); outside
  // every band, the shallowest band above it or else the deepest.
  const MiningSpawnLevelConfig& GetSpawnLevelForDepth(int depth);
  int GetSpawnLevelIndexForDepth(int depth);
  // How far the deepest row has come through its band, 0..1, and where the next band starts.
  float GetProgressToNextSpawnLevel(int maxGeneratedDepth, int& nextBoundaryDepth);
  // The entry of that type, else the first one.
  const MiningResourceWeightEntry& GetResourceEntry(MiningResourceType resourceType);
  engine::Color GetResourceColor(MiningResourceType resourceType);
  const std::string& GetResourceBlockSprite(MiningResourceType resourceType);
  const std::string& GetResourceIcon(MiningResourceType resourceType);
  // Empty for no cell or floor.
  std::string GetCellBlockSprite(const MiningCellSave* cell);
  // By what the cell is or was: a mined cell gives the effect of its former block. Empty for no cell.
  std::string GetCellBlockVfx(const MiningCellSave* cell);

  static std::vector<MiningSpawnLevelConfig> DefaultSpawnLevels();
  static std::vector<MiningResourceWeightEntry> DefaultResourceWeights();

 private:
  void EnsureSpawnLevels();
  void EnsureResourceWeights();

  BOOST_DESCRIBE_CLASS(SOMiningGameData, (),
                       (GridWidth, GridHeight, InitialDepthCount, VisibleDepthWindow, CellSize, MoveSpeed,
                        MineAnimationDuration, PickaxeMaxCharges, PickaxeRegenMinutes, PickaxeAdPerDay,
                        DrillConfig, DrillDepthCount, DrillDepthDuration, GoldPickaxeConfig,
                        GoldPickaxeDepthCount, SpawnLevels, EmptyBlockSprite, vfxEmpty, ResourceWeights),
                       (), ())
};

}  // namespace Games
