// What the controller asks its view to animate for the drill and the gold pickaxe.
#pragma once

namespace Games {

struct MiningDrillRequest {
  int ColumnX = 0;
  // The tapped row, the first one drilled.
  int StartDepth = 0;
  // The last row drilled.
  int EndDepth = 0;
};

struct MiningGoldPickaxeRequest {
  int TargetX = 0;
  int StartDepth = 0;
  // Rows to clear, at least 1.
  int DepthCount = 1;
};

}  // namespace Games
