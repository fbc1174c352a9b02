/*
 * Passes a tap on a cell to the controller, and passes the action the controller starts to the
 * digger. OnCellClicked asks for a cell; the controller's events then reach the Handle methods,
 * which start a walk, a drill or a row run on the unit with callbacks that report back to the
 * controller. Opening a session subscribes to those events and redraws the view; closing it or
 * disabling the component unsubscribes. The pending mine target ties a pickaxe tap to its walk,
 * because the move event carries only the path.
 */
#include "game/mining/views/mining_world.h"

#include "game/data/signals/game_signal.h"
#include "game/mining/mining_controller.h"
#include "game/mining/mining_map_service.h"
#include "game/mining/views/mining_camera.h"
#include "game/mining/views/mining_grid.h"
#include "game/mining/views/mining_unit.h"

namespace Games {

namespace {
// One slot for the whole program: the world enabled last takes it.
engine::Ref<MiningWorld> sActive;
}  // namespace

MiningWorld* MiningWorld::Active() { return sActive.Get(); }
void MiningWorld::SetActive(MiningWorld* world) { sActive = world; }

void MiningWorld::OnEnable() {
  SetActive(this);
  GameSignal::Game::Mining::OnSessionOpened.Add(this, &MiningWorld::HandleSessionOpened);
  GameSignal::Game::Mining::OnSessionClosed.Add(this, &MiningWorld::HandleSessionClosed);
}

void MiningWorld::OnDisable() {
  // Clears the slot only while it still holds this world, so disabling an older world cannot wipe
  // out one that was enabled after it.
  if (Active() == this) SetActive(nullptr);
  GameSignal::Game::Mining::OnSessionOpened.Remove(this, &MiningWorld::HandleSessionOpened);
  GameSignal::Game::Mining::OnSessionClosed.Remove(this, &MiningWorld::HandleSessionClosed);
  UnsubscribeFromController();
}

void MiningWorld::OnCellClicked(MiningCoord coord) {
  MiningController* controller = MiningController::Instance();
  // A tap is dropped, not queued, while no session is active, an action is running or, as checked
  // below, the grid is sliding.
  if (!controller || !controller->IsSessionActive() || controller->IsBusy()) return;
  MiningGrid* grid = Grid();
  if (grid) {
    if (grid->IsViewportAnimating()) return;
    // The highlight goes on before the controller is asked. A refused tap clears it below; an
    // accepted one leaves it for the callbacks that end the action.
    grid->SetSelectedCell(coord);
  }
  const auto clearSelection = [grid] {
    if (grid) grid->ClearSelection();
  };
  switch (controller->GetSelectedTool()) {
    case MiningToolType::Pickaxe:
      // Stored before TrySelectCell so that it is in place if OnMoveAlongPath fires inside that
      // call: HandleMoveAlongPath fails any move that has no pending target.
      _pendingMineTarget = coord;
      _hasPendingMineTarget = true;
      if (controller->TrySelectCell(coord.X, coord.Depth)) return;
      _hasPendingMineTarget = false;
      clearSelection();
      return;
    case MiningToolType::Drill:
    case MiningToolType::GoldPickaxe:
      // These tools get their cells from the request itself, so a target left by an earlier
      // pickaxe tap is dropped.
      _hasPendingMineTarget = false;
      if (controller->TrySelectCell(coord.X, coord.Depth)) return;
      clearSelection();
      return;
  }
  // Reached only when the selected tool matches none of the cases.
  _hasPendingMineTarget = false;
  clearSelection();
}

// Brings the grid, the digger and the camera in line with the save, in that order. Does nothing
// without an active session.
void MiningWorld::RefreshView(bool snapCamera) {
  MiningController* controller = MiningController::Instance();
  if (!controller || !controller->IsSessionActive()) return;
  MiningDataSave* save = &controller->MiningDataSave();
  SOMiningGameData* config = controller->Config();
  MiningGrid* grid = Grid();
  MiningUnit* unit = miningUnit.Get();
  if (grid) {
    grid->Initialize();
    grid->Sync(save, config, unit, snapCamera);
  }
  // Snaps the digger only at rest, as a snap during a walk would make it jump. The test comes
  // after Sync, so a slide that Sync has started also holds the snap back.
  if (unit && grid && !controller->IsBusy() && !unit->IsMoving() && !grid->IsViewportAnimating())
    unit->SnapTo(save->PlayerGridX, save->PlayerDepth, grid, save, config);
  RefreshCamera(save, config, snapCamera);
}

void MiningWorld::RefreshCamera(MiningDataSave* save, SOMiningGameData* config, bool snapCamera) {
  MiningCamera* camera = Camera();
  MiningGrid* grid = Grid();
  if (!camera || !grid || !save || !config) return;
  const int end = MiningMapService::GetViewportEndDepth(save, config);
  const int start = save->ViewportStartDepth;
  // Skips the camera when the window is the one last shown. With 10 to 18 remembered, a window of
  // 12 to 20 moves the camera, while a second call with 12 to 20 returns here unless a snap is
  // asked for.
  if (start == _lastCameraViewportStart && end == _lastCameraViewportEnd && !snapCamera) return;
  _lastCameraViewportStart = start;
  _lastCameraViewportEnd = end;
  if (snapCamera)
    camera->SnapCenterOnViewport(grid, save, config);
  else
    camera->MoveCenterOnViewport(grid, save, config);
}

// The view object is shown and the remembered windows are dropped before the redraw, so the first
// draw of a session does not build on the last one, and the camera jumps to its place instead of
// travelling there.
void MiningWorld::HandleSessionOpened() {
  if (miningViewObject) miningViewObject->SetActive(true);
  _lastCameraViewportStart = -1;
  _lastCameraViewportEnd = -1;
  if (MiningGrid* grid = Grid()) grid->ResetViewportCache();
  SubscribeToController();
  RefreshView(true);
}

void MiningWorld::HandleSessionClosed() {
  if (miningViewObject) miningViewObject->SetActive(false);
  // Keeps a target from one session from being used by a move in the next.
  _hasPendingMineTarget = false;
  if (MiningGrid* grid = Grid()) {
    grid->ClearSelection();
    grid->ResetViewportCache();
  }
  UnsubscribeFromController();
}

void MiningWorld::SubscribeToController() {
  // The flag pairs each subscribe with one unsubscribe, so a second session open without a close
  // between them adds no second set of handlers.
  if (_isSubscribedToController) return;
  MiningController* controller = MiningController::Instance();
  // The flag stays false here, so a later call can still subscribe.
  if (!controller) return;
  controller->OnMoveAlongPath.Add(this, &MiningWorld::HandleMoveAlongPath);
  controller->OnDrillRequested.Add(this, &MiningWorld::HandleDrillRequested);
  controller->OnGoldPickaxeRequested.Add(this, &MiningWorld::HandleGoldPickaxeRequested);
  controller->OnMiningStateChanged.Add(this, &MiningWorld::HandleMiningStateChanged);
  GameSignal::Game::Mining::OnCellsUpdated.Add(this, &MiningWorld::HandleCellsUpdated);
  GameSignal::Game::Mining::OnViewportShifted.Add(this, &MiningWorld::HandleViewportShifted);
  _isSubscribedToController = true;
}

void MiningWorld::UnsubscribeFromController() {
  if (!_isSubscribedToController) return;
  // The controller may already be gone at this point. The two game signals below do not depend on
  // it and are removed either way.
  if (MiningController* controller = MiningController::Instance()) {
    controller->OnMoveAlongPath.Remove(this, &MiningWorld::HandleMoveAlongPath);
    controller->OnDrillRequested.Remove(this, &MiningWorld::HandleDrillRequested);
    controller->OnGoldPickaxeRequested.Remove(this, &MiningWorld::HandleGoldPickaxeRequested);
    controller->OnMiningStateChanged.Remove(this, &MiningWorld::HandleMiningStateChanged);
  }
  GameSignal::Game::Mining::OnCellsUpdated.Remove(this, &MiningWorld::HandleCellsUpdated);
  GameSignal::Game::Mining::OnViewportShifted.Remove(this, &MiningWorld::HandleViewportShifted);
  _isSubscribedToController = false;
}

// Ignores the flag it is given and reads the state from the controller. It redraws only when
// nothing is in motion; during an action the grid is kept current by HandleCellsUpdated and
// HandleViewportShifted.
void MiningWorld::HandleMiningStateChanged(bool) {
  MiningController* controller = MiningController::Instance();
  MiningUnit* unit = miningUnit.Get();
  MiningGrid* grid = Grid();
  if (!controller || !controller->IsSessionActive() || controller->IsBusy()) return;
  if (unit && unit->IsMoving()) return;
  if (grid && grid->IsViewportAnimating()) return;
  RefreshView(false);
}

void MiningWorld::HandleCellsUpdated(const std::vector<MiningCoord>& cells) {
  MiningController* controller = MiningController::Instance();
  MiningGrid* grid = Grid();
  if (!grid || !controller) return;
  grid->UpdateCells(&cells, &controller->MiningDataSave(), controller->Config());
}

// Also runs in the middle of an action, so it has no busy check. It syncs the grid without a snap
// and leaves the camera to RefreshView.
void MiningWorld::HandleViewportShifted() {
  MiningController* controller = MiningController::Instance();
  MiningGrid* grid = Grid();
  if (!controller || !controller->IsSessionActive() || !grid) return;
  grid->Initialize();
  grid->Sync(&controller->MiningDataSave(), controller->Config(), miningUnit.Get(), false);
}

// Puts the digger on the cell held in the save. The step callbacks call it after they have told
// the controller, so it must come second: called first, it would read the position from before the
// step.
void MiningWorld::SnapUnitToPlayerCell() {
  MiningController* controller = MiningController::Instance();
  MiningUnit* unit = miningUnit.Get();
  if (!controller || !unit) return;
  const MiningDataSave& save = controller->MiningDataSave();
  unit->SnapTo(save.PlayerGridX, save.PlayerDepth, Grid(), &save, controller->Config());
}

void MiningWorld::HandleMoveAlongPath(const std::vector<MiningCoord>& path) {
  MiningController* controller = MiningController::Instance();
  MiningUnit* unit = miningUnit.Get();
  MiningGrid* grid = Grid();
  // Each early exit that still has a controller reports the failure, so a request is not dropped
  // in silence.
  if (!unit || !grid || !controller) {
    if (controller) controller->NotifyMoveFailed();
    return;
  }
  if (!_hasPendingMineTarget) {
    controller->NotifyMoveFailed();
    return;
  }
  // The callbacks capture this copy, because a later tap can overwrite the pending target while
  // they are still held by the unit.
  const MiningCoord target = _pendingMineTarget;
  // The callbacks can run after this handler has returned, so they hold the grid and the world
  // through Ref and test them on use. The controller is looked up again each time for the same
  // reason.
  engine::Ref<MiningGrid> gridRef = grid;
  engine::Ref<MiningWorld> self = this;
  const std::vector<MiningCoord> walk = path;
  unit->MoveAlongPath(
      path, grid, &controller->MiningDataSave(), controller->Config(), target,
      [self, target](MiningCoord stand) {
        if (MiningController* c = MiningController::Instance()) c->NotifyPathReached(stand, target);
        if (MiningWorld* world = self.Get()) world->SnapUnitToPlayerCell();
      },
      [gridRef, walk, target] {
        if (MiningGrid* g = gridRef.Get()) g->ClearSelection();
        if (MiningController* c = MiningController::Instance()) c->NotifyMoveCompleted(walk, target);
      },
      [gridRef] {
        if (MiningGrid* g = gridRef.Get()) g->ClearSelection();
        if (MiningController* c = MiningController::Instance()) c->NotifyMoveFailed();
      });
}

void MiningWorld::HandleDrillRequested(MiningDrillRequest request,
                                       const std::vector<MiningCoord>& approachPath) {
  MiningController* controller = MiningController::Instance();
  MiningUnit* unit = miningUnit.Get();
  MiningGrid* grid = Grid();
  if (!unit || !grid || !controller) {
    if (controller) controller->NotifyDrillFailed();
    return;
  }
  // A drill always needs an approach path of at least one cell, even if there is no distance to
  // walk.
  if (approachPath.empty()) {
    controller->NotifyDrillFailed();
    return;
  }
  engine::Ref<MiningGrid> gridRef = grid;
  engine::Ref<MiningWorld> self = this;
  // The cell reported on arrival is the top of the column, built from the request. With ColumnX 3,
  // StartDepth 7 and EndDepth 10, arrival reports column 3 at depth 7, and completion reports 10.
  const MiningCoord tapped{request.ColumnX, request.StartDepth};
  const int endDepth = request.EndDepth;
  unit->MoveAlongPathThenDrill(
      approachPath, request, grid, &controller->MiningDataSave(), controller->Config(),
      [self, tapped](MiningCoord stand) {
        if (MiningController* c = MiningController::Instance()) c->NotifyPathReached(stand, tapped);
        if (MiningWorld* world = self.Get()) world->SnapUnitToPlayerCell();
      },
      [](int depth) {
        MiningController* c = MiningController::Instance();
        // Without a controller the answer is false, and the next callback returns an empty list,
        // so the unit gets a defined answer in both cases.
        return c && c->PrepareDrillDepth(depth);
      },
      [](int depth) {
        MiningController* c = MiningController::Instance();
        return c ? c->ProcessDrillAtDepth(depth) : std::vector<MiningCoord>{};
      },
      [gridRef, endDepth] {
        if (MiningGrid* g = gridRef.Get()) g->ClearSelection();
        if (MiningController* c = MiningController::Instance()) c->NotifyDrillCompleted(endDepth);
      },
      [gridRef] {
        if (MiningGrid* g = gridRef.Get()) g->ClearSelection();
        if (MiningController* c = MiningController::Instance()) c->NotifyDrillFailed();
      });
}

void MiningWorld::HandleGoldPickaxeRequested(MiningGoldPickaxeRequest request) {
  MiningController* controller = MiningController::Instance();
  MiningUnit* unit = miningUnit.Get();
  MiningGrid* grid = Grid();
  if (!unit || !grid || !controller) {
    if (controller) controller->NotifyGoldPickaxeFailed();
    return;
  }
  engine::Ref<MiningGrid> gridRef = grid;
  engine::Ref<MiningWorld> self = this;
  const int targetX = request.TargetX;
  unit->MineGoldPickaxeDepths(
      request, grid, &controller->MiningDataSave(), controller->Config(),
      [](int depth) {
        MiningController* c = MiningController::Instance();
        return c && c->PrepareGoldPickaxeDepth(depth);
      },
      [targetX](int depth) -> std::optional<std::vector<MiningCoord>> {
        MiningController* c = MiningController::Instance();
        // No value means that there is no path, which is a different answer from a path with no
        // cells.
        if (!c) return std::nullopt;
        return c->BuildStandPathForDepth(targetX, depth);
      },
      [self](int, MiningCoord stand) {
        // The stand cell goes to the controller through SetPlayerPosition here, not
        // NotifyPathReached, and again before the snap that reads it from the save.
        if (MiningController* c = MiningController::Instance()) c->SetPlayerPosition(stand);
        if (MiningWorld* world = self.Get()) world->SnapUnitToPlayerCell();
      },
      [](int depth) {
        MiningController* c = MiningController::Instance();
        return c ? c->MineGoldPickaxeRow(depth) : std::vector<MiningCoord>{};
      },
      [self](int) {
        // Lines the digger up with the save once more when a row is done, in case the position or
        // the window changed while it was being cleared.
        if (MiningWorld* world = self.Get()) world->SnapUnitToPlayerCell();
      },
      [gridRef] {
        if (MiningGrid* g = gridRef.Get()) g->ClearSelection();
        if (MiningController* c = MiningController::Instance()) c->NotifyGoldPickaxeCompleted();
      },
      [gridRef] {
        if (MiningGrid* g = gridRef.Get()) g->ClearSelection();
        if (MiningController* c = MiningController::Instance()) c->NotifyGoldPickaxeFailed();
      });
}

}  // namespace Games
