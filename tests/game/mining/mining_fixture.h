// The mining controller over the shipped tuning and the local ad service, with a clock the test moves, a
// shaft the test draws, and a stand-in for the view that plays each requested action through at once.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/mono_singleton_session.h"
#include "game/data/signals/game_signal.h"
#include "game/data/time/game_time.h"
#include "game/data/time/time_manager_vell.h"
#include "game/mining/mining_controller.h"
#include "game/mining/mining_map_service.h"
#include "tests/sdk/ads_manager_fixture.h"

namespace Games::tests {

class MiningTest : public Korvex::SDK::tests::AdsManagerTest {
 protected:
  using Signal = GameSignal::Game::Mining;

  void SetUp() override {
    AdsManagerTest::SetUp();
    LoadShippedTables();
    ASSERT_NE(SOMiningGameData::Instance(), nullptr);
    SyncGameTime();
    Listen();
    MakeController();
    events.clear();
  }

  // The game clock follows the engine clock, as its once-a-second tick makes it do.
  static void SyncGameTime() { TimeCustom::GameTime::SetNow(TimeCustom::GameTime::ReadClock()); }
  static void Pass(double seconds) {
    engine::Clock::Advance(seconds);
    SyncGameTime();
    TimeCustom::TimeManagerVell::OnSecondTick().Dispatch();
  }

  void MakeController() {
    mine = MiningController::Instance();
    Frames(1);  // its start
    mine->OnMoveAlongPath.Add([this](const std::vector<MiningCoord>& path) {
      pending = [this, path] {
        const MiningCoord target = lastTap;
        mine->NotifyPathReached(path.back(), target);
        mine->NotifyMoveCompleted(path, target);
      };
    });
    mine->OnDrillRequested.Add([this](MiningDrillRequest request, const std::vector<MiningCoord>& path) {
      pending = [this, request, path] {
        mine->NotifyPathReached(path.back(), {request.ColumnX, request.StartDepth});
        for (int depth = request.StartDepth; depth <= request.EndDepth; ++depth) {
          if (stopDrillAt == depth) return;
          if (!mine->PrepareDrillDepth(depth)) return mine->NotifyDrillFailed();
          mine->ProcessDrillAtDepth(depth);
        }
        mine->NotifyDrillCompleted(request.EndDepth);
      };
    });
    mine->OnGoldPickaxeRequested.Add([this](MiningGoldPickaxeRequest request) {
      pending = [this, request] {
        for (int depth = request.StartDepth; depth < request.StartDepth + request.DepthCount; ++depth) {
          if (!mine->PrepareGoldPickaxeDepth(depth)) return mine->NotifyGoldPickaxeFailed();
          const std::optional<std::vector<MiningCoord>> path =
              mine->BuildStandPathForDepth(request.TargetX, depth);
          if (!path || path->empty()) return mine->NotifyGoldPickaxeFailed();
          mine->SetPlayerPosition(path->back());
          mine->MineGoldPickaxeRow(depth);
        }
        mine->NotifyGoldPickaxeCompleted();
      };
    });
  }

  // Ends this run of the game and starts the next one on the same save.
  void Restart() {
    mine->Owner().Destroy();
    Frames(1);
    Korvex::Core::MonoSingletonSession::BeginSession();
    MakeController();
  }

  // A tap, then the view playing the action through; false when no action started.
  bool Tap(int x, int depth) {
    lastTap = {x, depth};
    pending = {};
    if (!mine->TrySelectCell(x, depth)) return false;
    if (pending) pending();
    return true;
  }

  // Replaces the stored rows, from `start` down: '.' floor, '#' empty block, 'b', 's', 'g' resources.
  // The last row is the preview row.
  void Draw(int start, const std::vector<std::string>& rows, MiningCoord digger) {
    MiningDataSave& save = mine->MiningDataSave();
    save.DepthRows.clear();
    for (size_t i = 0; i < rows.size(); ++i) {
      MiningDepthRowSave row{start + static_cast<int>(i), {}};
      for (char c : rows[i])
        row.Cells.push_back(c == '.' ? MiningCellSave::CreateWalkable()
                            : c == '#'
                                ? MiningCellSave::CreateEmptyBlock()
                                : MiningCellSave::CreateResourceBlock(c == 'b'   ? MiningResourceType::Bronze
                                                                      : c == 's' ? MiningResourceType::Silver
                                                                                 : MiningResourceType::Gold));
      save.DepthRows.push_back(row);
    }
    save.ViewportStartDepth = start;
    save.MaxGeneratedDepth = start + static_cast<int>(rows.size()) - 1;
    save.PlayerGridX = digger.X;
    save.PlayerDepth = digger.Depth;
    save.PublicSave();
  }
  // A window of ten rows from depth 1, all blocks of one kind.
  void DrawSolid(char kind, MiningCoord digger) {
    std::vector<std::string> rows(10, std::string(10, kind));
    rows[digger.Depth - 1][digger.X] = '.';
    Draw(1, rows, digger);
  }

  // A row as Draw takes it.
  static std::string Drawn(const MiningDepthRowSave& row) {
    std::string out;
    for (const MiningCellSave& cell : row.Cells)
      out += cell.IsWalkableCell() ? '.'
             : !cell.HasResource() ? '#'
                                   : "bsg"[static_cast<int>(cell.ResourceType)];
    return out;
  }
  std::string Row(int depth) {
    const MiningDepthRowSave* row = mine->MiningDataSave().GetDepthRow(depth);
    return row ? Drawn(*row) : "<none>";
  }
  // The window's shape and the digger's place as an idle controller keeps them; empty when all hold.
  std::string Inconsistency() {
    const MiningDataSave& save = mine->MiningDataSave();
    const SOMiningGameData* config = MiningController::Config();
    const int size = MiningMapService::GetVisibleWindowSize(config);
    if (static_cast<int>(save.DepthRows.size()) != size) return fmt::format("{} rows", save.DepthRows.size());
    if (mine->GetViewportEndDepth() != save.MaxGeneratedDepth) return "the window does not end at the bottom";
    for (int i = 0; i < size; ++i) {
      const MiningDepthRowSave& row = save.DepthRows[i];
      if (row.Depth != save.ViewportStartDepth + i) return fmt::format("row {} at {}", row.Depth, i);
      if (static_cast<int>(row.Cells.size()) != config->GridWidth)
        return fmt::format("row {} width", row.Depth);
      for (const MiningCellSave& cell : row.Cells)
        if (cell.IsWalkable != cell.IsWalkableCell()) return fmt::format("row {} walkable flag", row.Depth);
    }
    if (!mine->IsBusy() && !mine->IsWalkable(save.PlayerGridX, save.PlayerDepth))
      return fmt::format("digger off the floor at {},{}", save.PlayerGridX, save.PlayerDepth);
    return {};
  }

  MiningCoord Digger() { return {mine->MiningDataSave().PlayerGridX, mine->MiningDataSave().PlayerDepth}; }
  static MiningDataSave Stored() { return MiningDataSave::Create(); }

  void Listen() {
    Signal::OnMiningDataChanged.Add([this] { events.push_back("data"); });
    Signal::OnToolStateChanged.Add([this] { events.push_back("tools"); });
    Signal::OnResourceCollected.Add([this](MiningResourceType type, int amount) {
      events.push_back(fmt::format("collect {} {}", static_cast<int>(type), amount));
    });
    Signal::OnViewportShifted.Add([this] { events.push_back("shift"); });
    Signal::OnCellsUpdated.Add([this](const std::vector<MiningCoord>& cells) {
      std::string text = "cells";
      for (MiningCoord c : cells) text += fmt::format(" {},{}", c.X, c.Depth);
      events.push_back(text);
    });
    Signal::OnSessionOpened.Add([this] { events.push_back("opened"); });
    Signal::OnSessionClosed.Add([this] { events.push_back("closed"); });
  }

  MiningController* mine = nullptr;
  std::vector<std::string> events;
  std::function<void()> pending;
  MiningCoord lastTap;
  std::optional<int> stopDrillAt;
};

}  // namespace Games::tests
