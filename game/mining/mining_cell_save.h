// One cell of the shaft as it is stored: floor the digger stands on, or a block to mine, which yields a
// resource or nothing. A mined cell keeps its block and resource type, so it still tells what it was.
#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include "game/mining/mining_resource_type.h"

namespace Games {

enum class MiningCellState { Walkable = 0, Block = 1 };
BOOST_DESCRIBE_ENUM(MiningCellState, Walkable, Block)

enum class MiningBlockType { Empty = 0, Resource = 1 };
BOOST_DESCRIBE_ENUM(MiningBlockType, Empty, Resource)

struct MiningCellSave {
  MiningCellState CellState = MiningCellState::Block;
  MiningBlockType BlockType = MiningBlockType::Resource;
  MiningResourceType ResourceType = MiningResourceType::Bronze;
  // Kept in step with CellState by every writer.
  bool IsWalkable = false;

  bool IsWalkableCell() const { return CellState == MiningCellState::Walkable; }
  bool IsBlockCell() const { return CellState == MiningCellState::Block; }
  bool HasResource() const { return IsBlockCell() && BlockType == MiningBlockType::Resource; }

  // Floor that keeps a bronze resource in its other fields.
  static MiningCellSave CreateWalkable() {
    MiningCellSave cell;
    cell.SetWalkable();
    return cell;
  }
  static MiningCellSave CreateEmptyBlock() {
    MiningCellSave cell;
    cell.BlockType = MiningBlockType::Empty;
    return cell;
  }
  static MiningCellSave CreateResourceBlock(MiningResourceType resourceType) {
    MiningCellSave cell;
    cell.ResourceType = resourceType;
    return cell;
  }

  void SetWalkable() {
    CellState = MiningCellState::Walkable;
    IsWalkable = true;
  }

  bool operator==(const MiningCellSave&) const = default;
};
BOOST_DESCRIBE_STRUCT(MiningCellSave, (), (CellState, BlockType, ResourceType, IsWalkable))

}  // namespace Games
