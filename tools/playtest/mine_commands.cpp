// The driver's `mine` commands:
//   mine tap X DEPTH     taps the cell where the shaft's picture shows it, through the real input path;
//                        DEPTH "end" is the preview row
//   mine idle [SECONDS]  runs until the digger, the grid and the controller are at rest (default 30)
//   mine check           fails unless the drawn blocks are exactly the record's window
//   mine cells           prints the window a row a line: . floor, # empty block, b s g ores, @ the digger
//   mine dig N           N taps with the selected tool on random blocks beside floor the digger can reach,
//                        each followed by `mine idle`; the pickaxe is topped up when it runs out.
//                        `mine dig start` taps once and does not wait
//   mine deeper DEPTH    fails unless the shaft has been dug down to DEPTH (its preview row is that deep)
#include <random>
#include <set>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "game/mining/mining_controller.h"
#include "game/mining/mining_map_service.h"
#include "game/mining/views/mining_camera.h"
#include "game/mining/views/mining_grid.h"
#include "game/mining/views/mining_popup.h"
#include "game/mining/views/mining_unit.h"
#include "game/mining/views/mining_world.h"
#include "platform/canvas/raw_image.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/world.h"
#include "tools/playtest/driver.h"

namespace playtest {

namespace {

using Games::MiningController;
using Games::MiningCoord;
using Games::MiningWorld;

// A missing grid or unit counts as resting, but a missing controller does not, so `mine idle`
// without a controller uses up its time and fails.
bool AtRest(MiningWorld& world) {
  MiningController* controller = MiningController::Instance();
  Games::MiningGrid* grid = world.Grid();
  Games::MiningUnit* unit = world.miningUnit.Get();
  return controller && !controller->IsBusy() &&
         !(grid && (grid->IsViewportAnimating() || grid->HasCollectRoutines())) &&
         !(unit && unit->IsMoving());
}

// Where the picture shows a cell, in canvas units; empty when the mine is not on screen.
std::optional<engine::Vec2> CanvasPointOf(MiningCoord cell, std::string& error) {
  // The picture can only be tapped while a session is active and its popup holds the image, so all
  // of these are checked before anything is read from them.
  MiningWorld* world = MiningWorld::Active();
  MiningController* controller = MiningController::Instance();
  Games::MiningPopup* popup = engine::World::FindFirst<Games::MiningPopup>();
  if (!world || !controller || !controller->IsSessionActive() || !popup || !popup->miningRenderImage) {
    error = "the mine is not open";
    return std::nullopt;
  }
  Games::MiningCamera* camera = world->Camera();
  if (!camera || !camera->RenderCamera() || !world->Grid()) {
    error = "the mine has no camera or grid";
    return std::nullopt;
  }
  const engine::Vec2 at = world->Grid()->GetWorldPosition(cell.X, cell.Depth, &controller->MiningDataSave(),
                                                          controller->Config());
  // The point passes from the world to the camera's viewport, then to the image's own rectangle,
  // and last to canvas units.
  const engine::Vec2 viewport = camera->RenderCamera()->WorldToViewport(at);
  engine::RawImage& image = *popup->miningRenderImage;
  const engine::Rect uv = image.UvRect();
  const engine::Rect rect = image.Rect()->LocalRect();
  // The image shows only the part of the viewport inside its UV rectangle, so the point is
  // rescaled to that part. With uv.x 0.25 and uv.width 0.5, a viewport x of 0.5 gives u = 0.5, the
  // middle of the image, while 0.2 gives -0.1, which is rejected below.
  const float u = (viewport.x - uv.x) / uv.width;
  const float v = (viewport.y - uv.y) / uv.height;
  if (u < 0 || u > 1 || v < 0 || v > 1) {
    error = fmt::format("cell {} {} is not in the picture", cell.X, cell.Depth);
    return std::nullopt;
  }
  return image.Rect()->TransformPoint({rect.x + u * rect.width, rect.y + v * rect.height});
}

// Walks the window from the record to the views and returns the first mismatch, or nothing when
// all agree. It runs no frames, so it judges whatever moment the script has reached.
std::optional<std::string> Check(MiningWorld& world) {
  MiningController* controller = MiningController::Instance();
  Games::MiningGrid* grid = world.Grid();
  if (!controller || !grid) return "the mine has no grid";
  Games::MiningDataSave& save = controller->MiningDataSave();
  Games::SOMiningGameData* config = controller->Config();
  const int start = save.ViewportStartDepth;
  const int end = Games::MiningMapService::GetViewportEndDepth(&save, config);
  size_t cells = 0;
  for (int depth = start; depth <= end; ++depth)
    for (int x = 0; x < config->GridWidth; ++x) {
      const Games::MiningCellSave* cell = save.GetCell(x, depth);
      // A cell without a record is skipped and not counted, so the total of views below is
      // compared with recorded cells only.
      if (!cell) continue;
      ++cells;
      Games::MiningBlock* block = grid->BlockAt({x, depth});
      if (!block) return fmt::format("cell {} {} has no view", x, depth);
      // Floor needs a view too, but its visual must be missing or inactive, either itself or
      // through an ancestor.
      const bool drawn = block->visualObj && block->visualObj->ActiveInHierarchy();
      if (drawn != cell->IsBlockCell())
        return fmt::format("cell {} {} is {} but {} drawn", x, depth,
                           cell->IsBlockCell() ? "a block" : "floor", drawn ? "a block is" : "none is");
      const engine::Vec2 expected = grid->GetWorldPosition(x, depth, &save, config);
      const engine::Vec2 placed = block->GetTransform().Position();
      // The positions are floats, so a difference of up to 0.01 on either axis is accepted.
      if (std::abs(expected.x - placed.x) > 0.01f || std::abs(expected.y - placed.y) > 0.01f)
        return fmt::format("cell {} {} is drawn at {:.2f} {:.2f}, not {:.2f} {:.2f}", x, depth, placed.x,
                           placed.y, expected.x, expected.y);
    }
  // The loop above cannot notice a view that has no record. With 6 columns and 8 full rows it
  // counts 48 cells, so 54 views would mean that a row's worth was left behind.
  if (grid->Blocks().size() != cells)
    return fmt::format("{} views for {} cells of the window", grid->Blocks().size(), cells);
  // Both ends of the window count: from depth 12 to 19 the record may keep 19 - 12 + 1 = 8 rows.
  // Fewer pass here, more fail.
  if (static_cast<int>(save.DepthRows.size()) > end - start + 1)
    return fmt::format("the record keeps {} rows for a window of {}", save.DepthRows.size(), end - start + 1);
  return std::nullopt;
}

}  // namespace

// The first word is the command itself, so the arguments start at words[2] and a count of 3 means
// one argument. Each branch returns nothing on success, or the reason as text.
std::optional<std::string> Driver::Mine(const std::vector<std::string>& words) {
  if (words.size() < 2) return "mine tap X DEPTH | idle [SECONDS] | check | cells | dig N | deeper DEPTH";
  const std::string& what = words[1];
  MiningWorld* world = MiningWorld::Active();
  if (!world) return "no mining world";
  // Counts game frames, 60 to the second, not wall time: 30 s allows 1800 frames. Rest is tested
  // before each frame, so a mine that is already still costs none.
  const auto idle = [&](double seconds) -> std::optional<std::string> {
    int frames = static_cast<int>(seconds * 60);
    for (int i = 0; i < frames; ++i) {
      if (AtRest(*world)) return std::nullopt;
      Frame();
    }
    return fmt::format("the digger is still busy after {} s", seconds);
  };
  if (what == "tap") {
    if (words.size() != 4) return "mine tap X DEPTH";
    MiningController* controller = MiningController::Instance();
    if (!controller) return "no mining controller";
    // `end` is worked out at the moment of the tap, so a script need not know how far the shaft
    // has moved.
    const int depth = words[3] == "end" ? Games::MiningMapService::GetViewportEndDepth(
                                              &controller->MiningDataSave(), controller->Config())
                                        : std::stoi(words[3]);
    std::string error;
    auto point = CanvasPointOf({std::stoi(words[2]), depth}, error);
    if (!point) return error;
    // Nothing waits for the digger here; a script that needs the result follows with `mine idle`.
    PressAt(*point);
    return std::nullopt;
  }
  if (what == "idle") return idle(words.size() > 2 ? std::stod(words[2]) : 30.0);
  if (what == "check") {
    if (auto error = Check(*world)) return *error;
    std::printf("mine ok\n");
    return std::nullopt;
  }
  if (what == "deeper") {
    if (words.size() != 3) return "mine deeper DEPTH";
    MiningController* controller = MiningController::Instance();
    if (!controller) return "no mining controller";
    // The test is on the deepest generated row, not on where the digger stands: with 25 rows deep
    // generated, `mine deeper 25` passes and 26 fails.
    const int deepest = controller->MiningDataSave().MaxGeneratedDepth;
    if (deepest < std::stoi(words[2])) return fmt::format("the shaft goes down to row {} only", deepest);
    return std::nullopt;
  }
  if (what == "cells") {
    MiningController* controller = MiningController::Instance();
    if (!controller) return "no mining controller";
    Games::MiningDataSave& save = controller->MiningDataSave();
    Games::SOMiningGameData* config = controller->Config();
    const int end = Games::MiningMapService::GetViewportEndDepth(&save, config);
    for (int depth = save.ViewportStartDepth; depth <= end; ++depth) {
      std::string row = fmt::format("{:4} ", depth);
      for (int x = 0; x < config->GridWidth; ++x) {
        const Games::MiningCellSave* cell = save.GetCell(x, depth);
        // Stays '?' for a cell without a record. The resource type is an index into "bsg", so 0, 1
        // and 2 print b, s and g, and a further type needs its own letter.
        char c = '?';
        // The digger is tested first, as the cell it stands on would otherwise print as floor or
        // block.
        if (x == save.PlayerGridX && depth == save.PlayerDepth)
          c = '@';
        else if (cell && cell->IsWalkableCell())
          c = '.';
        else if (cell && !cell->HasResource())
          c = '#';
        else if (cell)
          c = "bsg"[static_cast<int>(cell->ResourceType)];
        row += c;
      }
      std::printf("%s\n", row.c_str());
    }
    return std::nullopt;
  }
  if (what == "dig") {
    if (words.size() != 3) return "mine dig N | start";
    // With `start` the loop returns right after its one tap, so the script goes on while the
    // digger may still be busy.
    const bool wait = words[2] != "start";
    const int count = wait ? std::stoi(words[2]) : 1;
    MiningController* controller = MiningController::Instance();
    if (!controller) return "no mining controller";
    for (int i = 0; i < count; ++i) {
      // The window and the digger's place are read anew each round, since the dig before may have
      // changed both.
      Games::MiningDataSave& save = controller->MiningDataSave();
      Games::SOMiningGameData* config = controller->Config();
      // Only the pickaxe's charges are looked at, whichever tool is selected; at zero it gets 30
      // more uses.
      if (controller->GetPickaxeCharges() <= 0) controller->AddToolUses(Games::MiningToolType::Pickaxe, 30);
      const int start = save.ViewportStartDepth;
      // The window can show rows deeper than this one. The search may walk over floor there, but
      // takes no targets from them.
      const int last = Games::MiningMapService::GetLastMineableDepth(&save, config);
      // Blocks beside the floor the digger can walk to, so that most taps dig.
      const int end = Games::MiningMapService::GetViewportEndDepth(&save, config);
      const auto inside = [&](int x, int depth) {
        return x >= 0 && x < config->GridWidth && depth >= start && depth <= end;
      };
      // A breadth-first search from the digger's cell. `reached` is the queue and grows during the
      // loop, so it is read by index: push_back may move its storage and would break an iterator.
      // `seen` keeps a floor cell from being queued twice.
      std::vector<MiningCoord> reached{{save.PlayerGridX, save.PlayerDepth}};
      std::set<std::pair<int, int>> seen{{save.PlayerGridX, save.PlayerDepth}};
      // A set, because one block can touch several floor cells and would otherwise be drawn more
      // often than the others. Its sorted order also makes the pick depend only on the mine and
      // the random generator.
      std::set<std::pair<int, int>> targets;
      const int steps[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
      for (size_t k = 0; k < reached.size(); ++k)
        for (const auto& step : steps) {
          const int x = reached[k].X + step[0], depth = reached[k].Depth + step[1];
          if (!inside(x, depth) || seen.count({x, depth})) continue;
          const Games::MiningCellSave* cell = save.GetCell(x, depth);
          if (!cell) continue;
          if (cell->IsWalkableCell()) {
            seen.insert({x, depth});
            reached.push_back({x, depth});
          } else if (depth <= last) {
            targets.insert({x, depth});
          }
        }
      std::vector<MiningCoord> blocks;
      for (const auto& [x, depth] : targets) blocks.push_back({x, depth});
      if (blocks.empty()) return "no block left to dig";
      // The distribution includes both ends, hence size() - 1. The empty case must have returned
      // before this, as 0 - 1 would wrap round to a huge bound.
      const MiningCoord cell =
          blocks[std::uniform_int_distribution<size_t>(0, blocks.size() - 1)(monkeyRandom_)];
      std::string error;
      auto point = CanvasPointOf(cell, error);
      if (!point) return error;
      PressAt(*point);
      if (!wait) return std::nullopt;
      // A dig that does not settle in 30 s ends the command, so no further tap is made on a busy
      // mine.
      if (auto busy = idle(30)) return busy;
    }
    return std::nullopt;
  }
  return "unknown mine command " + what;
}

}  // namespace playtest
