// The mine as "Main" holds it, over the shipped content: the mining world beside the arena, its templates,
// the overlay layers for the popups and toasts, and the controller with a session of the test's own.
#pragma once

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "game/mining/mining_controller.h"
#include "game/mining/mining_map_service.h"
#include "game/mining/views/mining_camera.h"
#include "game/mining/views/mining_grid.h"
#include "game/mining/views/mining_unit.h"
#include "game/mining/views/mining_world.h"
#include "scenes/mining/mining_templates.h"
#include "tests/game/screens_hud/hud_fixture.h"

namespace Games::tests {

class MiningViewTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    scenes::mining::RegisterMiningTemplates();
    scenes::mining::BuildMiningWorld();
    Overlays();
    world = MiningWorld::Active();
    ASSERT_NE(world, nullptr);
    controller = MiningController::Instance();
    ASSERT_NE(controller, nullptr);
    Frame();
  }

  void Open() {
    controller->BeginSession();
    Frame();
  }
  MiningDataSave& Save() { return controller->MiningDataSave(); }
  SOMiningGameData& Config() { return *controller->Config(); }
  MiningGrid& Grid() { return *world->Grid(); }
  MiningUnit& Digger() { return *world->miningUnit.Get(); }
  int WindowEnd() { return MiningMapService::GetViewportEndDepth(&Save(), &Config()); }

  // The first block cell of a row, or -1.
  int BlockColumn(int depth) {
    for (int x = 0; x < Config().GridWidth; ++x)
      if (const MiningCellSave* cell = Save().GetCell(x, depth); cell && cell->IsBlockCell()) return x;
    return -1;
  }

  // Empty when the drawn blocks are exactly the record's window, each in its place.
  std::string Mismatch() {
    const int start = Save().ViewportStartDepth, end = WindowEnd();
    size_t cells = 0;
    for (int depth = start; depth <= end; ++depth)
      for (int x = 0; x < Config().GridWidth; ++x) {
        const MiningCellSave* cell = Save().GetCell(x, depth);
        if (!cell) continue;
        ++cells;
        MiningBlock* block = Grid().BlockAt({x, depth});
        if (!block) return fmt::format("no view for {} {}", x, depth);
        if (block->visualObj->ActiveInHierarchy() != cell->IsBlockCell())
          return fmt::format("{} {} drawn wrongly", x, depth);
        const engine::Vec2 at = Grid().GetWorldPosition(x, depth, &Save(), &Config());
        const engine::Vec2 placed = block->GetTransform().Position();
        if (std::abs(at.x - placed.x) > 0.01f || std::abs(at.y - placed.y) > 0.01f)
          return fmt::format("{} {} misplaced", x, depth);
      }
    if (Grid().Blocks().size() != cells)
      return fmt::format("{} views, {} cells", Grid().Blocks().size(), cells);
    return {};
  }

  MiningWorld* world = nullptr;
  MiningController* controller = nullptr;
};

}  // namespace Games::tests
