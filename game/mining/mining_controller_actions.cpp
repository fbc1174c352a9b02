// What a tap on a block does: the controller checks it, takes a charge or a use, and asks the view to
// animate; the view calls back step by step and the controller mines, collects and slides the window.
// Callbacks that come when no action runs (after the session closed) change nothing.
#include <algorithm>

#include "game/data/signals/game_signal.h"
#include "game/mining/mining_controller.h"
#include "game/mining/mining_map_service.h"
#include "game/mining/mining_pathfinder.h"
#include "ui/toast.h"

namespace Games {

using MiningSignal = GameSignal::Game::Mining;

const MiningCellSave* MiningController::GetCell(int x, int depth) {
  return MiningDataSave().GetCell(x, depth);
}

// A cell that the record does not hold gives null here and in IsMineable, so it counts as neither
// floor nor block: no walk crosses it and no tool mines it.
bool MiningController::IsWalkable(int x, int depth) {
  const MiningCellSave* cell = GetCell(x, depth);
  return cell && cell->IsWalkableCell();
}

bool MiningController::IsValidMineSelection(int depth) {
  return MiningMapService::IsPlayableMineDepth(depth, &MiningDataSave(), Config());
}

bool MiningController::IsMineable(int x, int depth) {
  if (!IsValidMineSelection(depth)) return false;
  const MiningCellSave* cell = GetCell(x, depth);
  return cell && cell->IsBlockCell();
}

int MiningController::GetViewportEndDepth() {
  return MiningMapService::GetViewportEndDepth(&MiningDataSave(), Config());
}

// The gate for every tap: with no open session, or while an earlier action still runs, it returns
// false before a tool is looked at. Each tool's own method then takes the charge or use and sets
// _isBusy, which holds off further taps until a completion or failure callback clears it.
bool MiningController::TrySelectCell(int x, int depth) {
  if (!_isSessionActive || _isBusy || !IsValidMineSelection(depth)) return false;
  if (!IsMineable(x, depth)) return false;
  switch (GetSelectedTool()) {
    case MiningToolType::Pickaxe: return TryMineWithPickaxe(x, depth);
    case MiningToolType::Drill: return TryUseDrillAtCell(x, depth);
    case MiningToolType::GoldPickaxe: return TryStartGoldMine(x, depth);
  }
  // Reached only if the selected tool holds a value outside the three cases.
  return false;
}

// Searches from the digger's recorded cell, within the columns of the grid and the rows of the
// current window. Floor is read from the record at each step of the search, so cells mined a
// moment ago already count as walkable. It changes nothing in the record, which lets callers test
// for a walk before they spend anything.
bool MiningController::TryBuildPath(int x, int depth, std::vector<MiningCoord>& path) {
  const Games::MiningDataSave& save = MiningDataSave();
  return MiningPathfinder::TryFindPath(
      {save.PlayerGridX, save.PlayerDepth}, {x, depth}, Config()->GridWidth, save.ViewportStartDepth,
      GetViewportEndDepth(), [this](int cx, int cd) { return IsWalkable(cx, cd); }, path);
}

// ---- Pickaxe ----

bool MiningController::TryMineWithPickaxe(int x, int depth) {
  std::vector<MiningCoord> path;
  if (!TryBuildPath(x, depth, path)) return false;
  // Taken after the walk is found, so a tap on a block that cannot be reached costs no charge.
  if (!TryConsumePickaxeCharge()) return false;
  // Set before the dispatch: a listener that calls back at once, from inside the signal, would
  // otherwise be turned away by the _isBusy checks in the Notify methods.
  _isBusy = true;
  OnMoveAlongPath.Dispatch(path);
  DispatchMiningChanged();
  return true;
}

// Moves the digger in memory only; NotifyMoveCompleted sets the final cell again and saves it.
void MiningController::NotifyPathReached(MiningCoord standPosition, MiningCoord) {
  if (!_isBusy) return;
  MiningDataSave().PlayerGridX = standPosition.X;
  MiningDataSave().PlayerDepth = standPosition.Depth;
}

// Ends a pickaxe action. The digger is put on the last cell of the walk and `target` is the block
// that gets mined, so the two are different arguments.
void MiningController::NotifyMoveCompleted(const std::vector<MiningCoord>& path, MiningCoord target) {
  if (!_isBusy) return;
  _isBusy = false;
  if (path.empty()) return;
  Games::MiningDataSave& save = MiningDataSave();
  save.PlayerGridX = path.back().X;
  save.PlayerDepth = path.back().Depth;
  std::vector<MiningCoord> mined;
  const bool wasMined = MineCellAt(target.X, target.Depth, &mined);
  // Saves even when nothing was mined, because the digger has moved.
  save.PublicSave();
  if (wasMined) {
    // The window slides before the cells are announced, so listeners of OnCellsUpdated find it in
    // its final place. The coordinates in `mined` are absolute depths and stay right after a
    // slide.
    TryApplySlidingGridAdvance(target.Depth);
    MiningSignal::OnCellsUpdated.Dispatch(mined);
  }
  DispatchMiningChanged();
}

void MiningController::NotifyMoveFailed() {
  if (!_isBusy) return;
  _isBusy = false;
  DispatchMiningChanged();
}

// ---- Drill ----

bool MiningController::TryUseDrillAtCell(int x, int depth) { return TryUseDrill(x, depth); }

bool MiningController::TryUseDrill(int columnX, int startDepth) {
  if (!_isSessionActive || _isBusy || !IsValidMineSelection(startDepth) || !IsMineable(columnX, startDepth))
    return false;
  std::vector<MiningCoord> path;
  if (!TryBuildPath(columnX, startDepth, path)) return false;
  // The last check before the start, so a failed walk spends no use.
  if (!TryConsumeDailyToolCharge(MiningToolType::Drill)) return false;
  return TryStartDrill(columnX, startDepth, path);
}

bool MiningController::TryStartDrill(int columnX, int startDepth, const std::vector<MiningCoord>& path) {
  _drillColumnX = columnX;
  _activeMinedCells.clear();
  _isBusy = true;
  // The last row is inclusive: a start at depth 5 with a DrillDepthCount of 3 gives 5 + 3 - 1 = 7,
  // so rows 5, 6 and 7. The range can pass the last stored row; PrepareDrillDepth rolls the rows
  // that are lacking as the drill gets there.
  OnDrillRequested.Dispatch({columnX, startDepth, startDepth + Config()->DrillDepthCount - 1}, path);
  DispatchMiningChanged();
  return true;
}

// Shared by the drill and the gold pickaxe. It first rolls rows until `depth` exists, then has the
// map service make that row mineable, which may move the window.
bool MiningController::PrepareActionDepth(int depth) {
  Games::MiningDataSave& save = MiningDataSave();
  SOMiningGameData* config = Config();
  const int generatedBefore = save.MaxGeneratedDepth;
  while (save.MaxGeneratedDepth < depth) MiningMapService::ExpandBottomDepth(save, *config);
  bool viewportChanged = false;
  if (!MiningMapService::EnsureDepthIsMineable(&save, config, depth, viewportChanged)) return false;
  // The row was already stored and the window stayed put, so nothing needs saving or announcing.
  if (save.MaxGeneratedDepth == generatedBefore && !viewportChanged) return true;
  save.PublicSave();
  if (viewportChanged) MiningSignal::OnViewportShifted.Dispatch();
  MiningSignal::OnMiningDataChanged.Dispatch();
  return true;
}

// _isBusy is tested first, so a late call rolls no rows and moves no window.
bool MiningController::PrepareDrillDepth(int depth) { return _isBusy && PrepareActionDepth(depth); }

// The digger stands on the drilled cell, so a save taken now has it on floor, whatever the window did.
std::vector<MiningCoord> MiningController::ProcessDrillAtDepth(int depth) {
  std::vector<MiningCoord> mined;
  if (!_isBusy) return mined;
  Games::MiningDataSave& save = MiningDataSave();
  const bool wasMined = MineCellAt(_drillColumnX, depth, &mined);
  // True for the block just mined and also for a cell that was floor already, so the digger
  // follows the drill through open cells too.
  if (IsWalkable(_drillColumnX, depth)) {
    save.PlayerGridX = _drillColumnX;
    save.PlayerDepth = depth;
  }
  if (!wasMined) return mined;
  // front() is valid because MineCellAt adds exactly one cell whenever it returns true.
  _activeMinedCells.push_back(mined.front());
  save.PublicSave();
  TryApplySlidingGridAdvance(depth);
  MiningSignal::OnCellsUpdated.Dispatch(mined);
  return mined;
}

void MiningController::NotifyDrillCompleted(int endDepth) {
  if (!_isBusy) return;
  _isBusy = false;
  MiningDataSave().PlayerGridX = _drillColumnX;
  MiningDataSave().PlayerDepth = endDepth;
  // Open cells move the digger in ProcessDrillAtDepth without a save, so its last place is stored
  // here.
  MiningDataSave().PublicSave();
  _activeMinedCells.clear();
  DispatchMiningChanged();
}

// The charge or use stays spent, and the digger stays where the last callback put it.
void MiningController::FailAction() {
  if (!_isBusy) return;
  _isBusy = false;
  _activeMinedCells.clear();
  DispatchMiningChanged();
}

void MiningController::NotifyDrillFailed() { FailAction(); }

// ---- Gold pickaxe ----

// The use is taken before any walk is looked for, so a row that cannot be reached still spends it.
bool MiningController::TryStartGoldMine(int x, int depth) {
  if (!TryConsumeDailyToolCharge(MiningToolType::GoldPickaxe)) {
    Korvex::Core::UI::Toast::Show(NoGoldPickaxeMessage, 1.3f);
    return false;
  }
  StartGoldMine(x, depth);
  return true;
}

void MiningController::StartGoldMine(int x, int depth) {
  _activeMinedCells.clear();
  _isBusy = true;
  // A count of 0 or less in the table still asks for one row.
  OnGoldPickaxeRequested.Dispatch({x, depth, std::max(1, Config()->GoldPickaxeDepthCount)});
  DispatchMiningChanged();
}

bool MiningController::PrepareGoldPickaxeDepth(int depth) { return _isBusy && PrepareActionDepth(depth); }

// Gives the view the walk to a row during a gold-pickaxe action. It leaves the record as it is, so
// it needs no _isBusy check.
std::optional<std::vector<MiningCoord>> MiningController::BuildStandPathForDepth(int targetX, int depth) {
  if (!IsValidMineSelection(depth)) return std::nullopt;
  std::vector<MiningCoord> path;
  if (!TryBuildPath(targetX, depth, path)) return std::nullopt;
  return path;
}

void MiningController::SetPlayerPosition(MiningCoord coord) {
  if (!_isBusy) return;
  MiningDataSave().PlayerGridX = coord.X;
  MiningDataSave().PlayerDepth = coord.Depth;
}

std::vector<MiningCoord> MiningController::MineGoldPickaxeRow(int depth) {
  std::vector<MiningCoord> mined;
  if (!_isBusy) return mined;
  // MineCellAt passes over floor, so blocks in columns 1 and 3 of a row give just those two cells.
  // The window slides after the loop, not within it, because each cell is checked against the
  // playable rows.
  for (int x = 0; x < Config()->GridWidth; ++x) MineCellAt(x, depth, &mined);
  if (mined.empty()) return mined;
  _activeMinedCells.insert(_activeMinedCells.end(), mined.begin(), mined.end());
  MiningDataSave().PublicSave();
  TryApplySlidingGridAdvance(depth);
  MiningSignal::OnCellsUpdated.Dispatch(mined);
  return mined;
}

void MiningController::NotifyGoldPickaxeCompleted() {
  if (!_isBusy) return;
  _isBusy = false;
  if (_activeMinedCells.empty()) MiningDataSave().PublicSave();
  _activeMinedCells.clear();
  DispatchMiningChanged();
}

void MiningController::NotifyGoldPickaxeFailed() { FailAction(); }

// ---- Mining one cell ----

// Does not save; the callers do.
bool MiningController::MineCellAt(int x, int depth, std::vector<MiningCoord>* minedCells) {
  // The column is held to the table's width here and to the row's own stored width in GetCell; a
  // row keeps the width it was rolled with, so the two can differ.
  if (x < 0 || x >= Config()->GridWidth || !IsValidMineSelection(depth)) return false;
  MiningCellSave* cell = MiningDataSave().GetCell(x, depth);
  if (!cell || !cell->IsBlockCell()) return false;
  const bool hasResource = cell->HasResource();
  // Copied before the cell turns into floor, since both values are used afterwards.
  const MiningResourceType resource = cell->ResourceType;
  // Floor first: a listener of the collect signal may read the record, which no longer points at the cell.
  cell->SetWalkable();
  if (hasResource) {
    // Counted before the signal, so a listener that reads the total finds the new one.
    MiningDataSave().AddCollectedResource(resource, 1);
    MiningSignal::OnResourceCollected.Dispatch(resource, 1);
  }
  if (minedCells) minedCells->push_back({x, depth});
  return true;
}

// Does nothing unless the service moves the window. When it does, the record is saved again,
// because the callers saved before the slide.
void MiningController::TryApplySlidingGridAdvance(int completedMineDepth) {
  if (!MiningMapService::TryAdvanceSlidingGrid(&MiningDataSave(), Config(), completedMineDepth)) return;
  MiningDataSave().PublicSave();
  MiningSignal::OnViewportShifted.Dispatch();
  MiningSignal::OnMiningDataChanged.Dispatch();
}

}  // namespace Games
