/*
 * Keeps one block view per recorded cell of the row window and brings the views in line with the
 * save. Sync compares the save's window with the cached one and then rebuilds, appends rows at the
 * bottom, glides upwards or does nothing. During a glide the cached window stays the old one,
 * while the _animTarget fields hold where the running and queued glides will end. Mined cells hide
 * after a delay through routines stored by coordinate, which are stopped before their views go
 * back to the pool.
 */
#include "game/mining/views/mining_grid.h"

#include <algorithm>
#include <cmath>

#include "core/kx_pool.h"
#include "game/mining/mining_data_save.h"
#include "game/mining/mining_map_service.h"
#include "game/mining/so_mining_game_data.h"
#include "game/mining/views/mining_unit.h"
#include "platform/base/numbers.h"
#include "platform/scene/object.h"
#include "platform/scene/template.h"
#include "platform/scene/time.h"

namespace Games {

namespace {
// Keeps the divisor in ShiftRoutine above zero, whatever duration is set.
constexpr float kMinShiftDuration = 0.05f;
}  // namespace

// Null both for a coordinate without an entry and for an entry whose view is gone.
MiningBlock* MiningGrid::BlockAt(MiningCoord coord) const {
  auto found = _blocks.find(coord);
  return found == _blocks.end() ? nullptr : found->second.Get();
}

// Without a separate root the grid's own object carries the blocks. Repeated calls change nothing.
void MiningGrid::Initialize() {
  if (!blockRoot) blockRoot = &Owner();
}

engine::Object& MiningGrid::Root() {
  Initialize();
  return *blockRoot;
}

// Returns the number of rows this call adds to the glide, and 0 when it rebuilds, appends or finds
// nothing to do.
int MiningGrid::Sync(MiningDataSave* save, SOMiningGameData* config, MiningUnit* unit,
                     bool forceFullRebuild) {
  if (!save || !config) return 0;
  const int newStart = save->ViewportStartDepth;
  const int newEnd = MiningMapService::GetViewportEndDepth(save, config);
  if (forceFullRebuild || _cachedViewportStart < 0) {
    // A glide left running would later shift the freshly built blocks a second time.
    StopViewportShiftAnimation();
    RebuildFull(save, config);
    CacheWindow(newStart, newEnd, config);
    return 0;
  }
  if (newStart > _cachedViewportStart) {
    const bool running = IsViewportAnimating();
    // The cache is updated only when a glide ends, so rows are counted from the target while one
    // runs. Cached 1, gliding to 3, save now at 6: 3 more rows, where counting from the cache
    // would give 5. Calling again with the same start adds 0.
    const int base = running ? _animTargetViewportStart : _cachedViewportStart;
    const int rows = newStart - base;
    _animTargetViewportStart = newStart;
    _animTargetViewportEnd = newEnd;
    // Glides do not overlap: later rows are summed up and run as one glide when the current one
    // ends.
    if (running)
      _queuedShiftRows += rows;
    else
      _viewportShiftRoutine = StartRoutine(ShiftRoutine(rows, save, config, newStart, newEnd, unit));
    return rows;
  }
  // The top is unchanged and the window grew downwards, so the existing views stay and only the
  // missing rows are built.
  if (newStart == _cachedViewportStart && newEnd > _cachedViewportEnd) {
    for (int depth = _cachedViewportEnd + 1; depth <= newEnd; ++depth) AppendRow(depth, save, config);
    CacheWindow(_cachedViewportStart, newEnd, config);
    return 0;
  }
  if (newStart == _cachedViewportStart && newEnd == _cachedViewportEnd) return 0;
  // Reached when the start moved back or the end shrank; neither case is animated.
  RebuildFull(save, config);
  CacheWindow(newStart, newEnd, config);
  return 0;
}

void MiningGrid::Refresh(MiningDataSave* save, SOMiningGameData* config) {
  if (!save || !config) return;
  RebuildFull(save, config);
  CacheWindow(save->ViewportStartDepth, MiningMapService::GetViewportEndDepth(save, config), config);
}

// A start of -1 makes the next Sync rebuild and hides the preview shade now. The block views
// themselves stay until that rebuild.
void MiningGrid::ResetViewportCache() {
  StopViewportShiftAnimation();
  CacheWindow(-1, -1, nullptr);
}

engine::Vec2 MiningGrid::GetWorldPosition(int x, int depth, const MiningDataSave* save,
                                          const SOMiningGameData* config) const {
  const float cell = config ? config->CellSize : 1;
  const int start = save ? save->ViewportStartDepth : 1;
  // The window's first row lies at y 0 and deeper rows below it: start 5, depth 8 and size 1 give
  // y = -3. Without a save or config, start and size count as 1.
  const engine::Vec2 local{cell * static_cast<float>(x), cell * static_cast<float>(start - depth)};
  return GetTransform().TransformPoint(local);
}

bool MiningGrid::TryGetCoordFromWorldPosition(engine::Vec2 worldPosition, const MiningDataSave* save,
                                              SOMiningGameData* config, MiningCoord& coord) const {
  coord = {0, 0};
  if (!save || !config || config->CellSize <= 0) return false;
  const engine::Vec2 local = GetTransform().InverseTransformPoint(worldPosition);
  const float columnF = local.x / config->CellSize;
  const float rowF = -local.y / config->CellSize;
  // Cells are centred on their coordinates, so rounding finds the nearest one. Local (2.4, -3.3)
  // with size 1 is column 2, row 3, which is depth 8 when the window starts at 5.
  const int column = engine::RoundToInt(columnF);
  const int row = engine::RoundToInt(rowF);
  if (column < 0 || column >= config->GridWidth) return false;
  const int depth = row + save->ViewportStartDepth;
  if (!MiningMapService::IsInsideActiveViewport(depth, save, config)) return false;
  coord = {column, depth};
  return true;
}

// The old highlight goes off before the new one comes on, so choosing the same cell again leaves
// it lit. The coordinate is stored even when it has no view.
void MiningGrid::SetSelectedCell(std::optional<MiningCoord> coord) {
  if (_selectedCoord)
    if (MiningBlock* old = BlockAt(*_selectedCoord)) old->SetHighlight(false);
  _selectedCoord = coord;
  if (_selectedCoord)
    if (MiningBlock* now = BlockAt(*_selectedCoord)) now->SetHighlight(true);
}

void MiningGrid::UpdateCell(int x, int depth, MiningDataSave* save, SOMiningGameData* config) {
  const MiningCoord coord{x, depth};
  MiningBlock* block = BlockAt(coord);
  const MiningCellSave* cell = save ? save->GetCell(x, depth) : nullptr;
  if (!block || !cell) return;
  if (cell->IsBlockCell()) {
    // A hide still waiting from an earlier change would otherwise blank the block just shown.
    CancelCollectRoutine(coord);
    block->ApplyView(cell, config);
  } else {
    PlayCollectedThenHide(block, coord);
  }
  // Lights the selected cell's view even if that view did not exist when the cell was selected.
  if (_selectedCoord && *_selectedCoord == coord) block->SetHighlight(true);
}

void MiningGrid::UpdateCells(const std::vector<MiningCoord>* coords, MiningDataSave* save,
                             SOMiningGameData* config) {
  if (!coords) return;
  for (const MiningCoord& coord : *coords) UpdateCell(coord.X, coord.Depth, save, config);
}

void MiningGrid::PlayCollectedThenHide(MiningBlock* block, MiningCoord coord) {
  // Ensures that a coordinate has at most one hide routine.
  CancelCollectRoutine(coord);
  if (!block) return;
  if (!block->Owner().ActiveSelf()) block->Owner().SetActive(true);
  engine::RoutineHandle handle = StartRoutine(CollectRoutine(block, coord));
  // With no delay the routine has nothing to wait for and may already be over; storing its handle
  // then would leave an entry that nobody erases.
  if (handle.Running()) _collectRoutines[coord] = handle;
}

// Plays the effect only if the view was showing a block, waits, then hides it. The Ref is read
// again after the wait, since the view may have gone in the meantime.
engine::Routine MiningGrid::CollectRoutine(engine::Ref<MiningBlock> block, MiningCoord coord) {
  if (MiningBlock* view = block.Get(); view && view->WasBlockVisible()) view->CollectedBlock();
  const float delay = block ? block->CollectHideDelay() : 0.15f;
  if (delay > 0) co_await engine::Wait(delay);
  if (MiningBlock* view = block.Get()) view->HideAsWalkable();
  _collectRoutines.erase(coord);
}

void MiningGrid::CancelCollectRoutine(MiningCoord coord) {
  auto found = _collectRoutines.find(coord);
  if (found == _collectRoutines.end()) return;
  // The handle is copied first because erasing the entry destroys the one in the map.
  engine::RoutineHandle handle = found->second;
  _collectRoutines.erase(found);
  handle.Stop();
}

void MiningGrid::CancelAllCollectRoutines() {
  // The handles are moved to a local map, so the loop does not depend on _collectRoutines staying
  // unchanged while routines stop.
  auto routines = std::move(_collectRoutines);
  _collectRoutines.clear();
  for (auto& [coord, handle] : routines) handle.Stop();
}

// For views that may stay in use: a stopped routine no longer hides its block, so the hiding is
// done here at once.
void MiningGrid::CancelAllCollectRoutinesAndHide() {
  auto routines = std::move(_collectRoutines);
  _collectRoutines.clear();
  for (auto& [coord, handle] : routines) {
    handle.Stop();
    if (MiningBlock* block = BlockAt(coord)) block->HideAsWalkable();
  }
}

void MiningGrid::RebuildFull(MiningDataSave* save, SOMiningGameData* config) {
  CancelAllCollectRoutines();
  // Must come before ClearBlocks, while the map can still find the highlighted view.
  SetSelectedCell(std::nullopt);
  ClearBlocks();
  if (!save || !config) return;
  const int start = save->ViewportStartDepth;
  const int end = MiningMapService::GetViewportEndDepth(save, config);
  for (int depth = start; depth <= end; ++depth)
    for (int x = 0; x < config->GridWidth; ++x) {
      const MiningCellSave* cell = save->GetCell(x, depth);
      // A cell without a record gets no view, so the map can have gaps.
      if (!cell) continue;
      MiningBlock* block = CreateBlock({x, depth});
      if (!block) continue;
      PlaceBlock(*block, {x, depth}, start, config->CellSize);
      block->ApplyView(cell, config);
      _blocks[{x, depth}] = block;
    }
}

void MiningGrid::StopViewportShiftAnimation() {
  if (_viewportShiftRoutine.Running()) _viewportShiftRoutine.Stop();
  _viewportShiftRoutine.Clear();
  _animTargetViewportStart = -1;
  _animTargetViewportEnd = -1;
  _queuedShiftRows = 0;
  // A glide stopped halfway leaves the root raised; height 0 is what PlaceBlock's positions
  // assume.
  if (blockRoot) SetBlockRootHeight(0);
}

void MiningGrid::AppendRow(int depth, MiningDataSave* save, SOMiningGameData* config) {
  if (!save) return;
  AppendRowAt(depth, save->ViewportStartDepth, save, config);
}

// Takes the window start as a parameter, because during queued glides the save's start may already
// be further down than the one being laid out.
void MiningGrid::AppendRowAt(int depth, int viewportStart, MiningDataSave* save, SOMiningGameData* config) {
  if (!save || !config || config->GridWidth <= 0) return;
  for (int x = 0; x < config->GridWidth; ++x) {
    const MiningCoord coord{x, depth};
    // Cells that already have a view are skipped, so appending the same row twice creates no
    // duplicates.
    if (BlockAt(coord)) continue;
    const MiningCellSave* cell = save->GetCell(x, depth);
    if (!cell) continue;
    MiningBlock* block = CreateBlock(coord);
    if (!block) continue;
    PlaceBlock(*block, coord, viewportStart, config->CellSize);
    block->ApplyView(cell, config);
    _blocks[coord] = block;
  }
}

MiningBlock* MiningGrid::CreateBlock(MiningCoord coord) {
  engine::Object& root = Root();
  MiningBlock* block = nullptr;
  if (miningBlockTemplate) {
    engine::Object* clone = Korvex::Core::KXPool::Spawn(miningBlockTemplate, &root, false);
    // A clone without a MiningBlock gives null, and the callers then leave that cell empty.
    block = clone ? clone->Get<MiningBlock>() : nullptr;
  } else {
    // Without a template: a bare view whose visual carries the sprite.
    engine::Object& bare = engine::Object::Create("MiningBlock", &root);
    block = &bare.Add<MiningBlock>();
    engine::Object& visual = engine::Object::Create("visual", &bare);
    block->spriteRenderer = &visual.Add<engine::SpriteRenderer>();
    block->visualObj = &visual;
  }
  if (!block) return nullptr;
  block->SetCoord(coord);
  // A pooled view may still carry the highlight and visible flag of its last cell.
  block->Initialize(coord);
  return block;
}

void MiningGrid::ReturnBlock(MiningBlock* block) {
  if (!block) return;
  block->SetHighlight(false);
  // Views made from a template go back to the pool; bare ones have none and are destroyed.
  if (block->Owner().SourceTemplate())
    Korvex::Core::KXPool::DeSpawn(&block->Owner());
  else
    block->Owner().Destroy();
}

void MiningGrid::ClearBlocks() {
  // Otherwise a waiting routine could hide a view that the pool has since given to another cell.
  CancelAllCollectRoutines();
  for (auto& [coord, block] : _blocks) ReturnBlock(block.Get());
  _blocks.clear();
}

// Size 1.5, start 4 and cell (2, 6) give local position (3, -3).
void MiningGrid::PlaceBlock(MiningBlock& block, MiningCoord coord, int viewportStart, float cellSize) {
  block.GetTransform().SetLocalPosition(engine::Vec3{
      cellSize * static_cast<float>(coord.X), cellSize * static_cast<float>(viewportStart - coord.Depth), 0});
}

void MiningGrid::SetBlockRootHeight(float y) {
  engine::Transform& t = blockRoot->GetTransform();
  engine::Vec3 p = t.LocalPosition();
  p.y = y;
  t.SetLocalPosition(p);
}

// Slides the root up, then re-places the blocks for the new start and sets the root back to 0 with
// no frame in between, so nothing jumps. With size 1 and start 1 to 3, depth 5 sits at -4 + 2 = -2
// before the swap and at 3 - 5 = -2 after it.
engine::Routine MiningGrid::ShiftRoutine(int rows, MiningDataSave* save, SOMiningGameData* config,
                                         int newStart, int newEnd, engine::Ref<MiningUnit> unit) {
  Initialize();
  const float duration = std::max(viewportShiftDuration, kMinShiftDuration);
  const float cell = config ? config->CellSize : 1;
  const engine::Vec2 up = GetTransform().Up();
  const float startY = blockRoot->GetTransform().LocalPosition().y;
  const float targetY = startY + cell * static_cast<float>(rows);
  MiningUnit* digger = unit.Get();
  // A digger that is not translating rides along with the rows. One in the middle of a translation
  // keeps its own motion and is corrected once at the end through CompensateViewportShift.
  const bool carry = digger && (!digger->IsMoving() || !digger->IsTranslating());
  const bool compensate = digger && !carry;
  const engine::Vec3 diggerStart = digger ? digger->GetTransform().Position() : engine::Vec3{};
  const engine::Vec2 offset = up * (cell * static_cast<float>(rows));
  float elapsed = 0;
  while (elapsed < duration) {
    elapsed += engine::Time::DeltaTime();
    const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
    // Smoothstep, slow at both ends: t = 0.25 gives about 0.156 and t = 0.5 gives 0.5.
    const float s = 3 * t * t - 2 * t * t * t;
    SetBlockRootHeight(startY + s * (targetY - startY));
    // The digger is looked up each frame, as it may vanish between frames. Its position is
    // computed from the start point, so rounding errors do not add up.
    if (carry)
      if (MiningUnit* u = unit.Get())
        u->GetTransform().SetPosition(diggerStart + engine::Vec3{offset * s, 0});
    co_await engine::NextFrame();
  }
  SetBlockRootHeight(targetY);
  ApplyShiftViewportUp(rows, save, config, newStart, newEnd);
  SetBlockRootHeight(0);
  CacheWindow(newStart, newEnd, config);
  if (MiningUnit* u = unit.Get()) {
    if (carry)
      u->GetTransform().SetPosition(diggerStart + engine::Vec3{offset, 0});
    else if (compensate)
      u->CompensateViewportShift(rows, config, this);
  }
  // This routine's handle is dropped before a queued glide stores its own in the same field.
  _viewportShiftRoutine.Clear();
  if (_queuedShiftRows > 0) {
    const int queued = _queuedShiftRows;
    // Reset before the next glide starts, so the same rows are not run twice.
    _queuedShiftRows = 0;
    _viewportShiftRoutine = StartRoutine(
        ShiftRoutine(queued, save, config, _animTargetViewportStart, _animTargetViewportEnd, unit));
  }
}

void MiningGrid::ApplyShiftViewportUp(int rows, MiningDataSave* save, SOMiningGameData* config, int newStart,
                                      int newEnd) {
  // Kept blocks whose hide was pending must end up hidden, since their routines are stopped here.
  CancelAllCollectRoutinesAndHide();
  const float cell = config ? config->CellSize : 1;
  std::unordered_map<MiningCoord, engine::Ref<MiningBlock>, MiningCoordHash> kept;
  for (auto& [coord, ref] : _blocks) {
    MiningBlock* block = ref.Get();
    if (!block) continue;
    // Rows above the new start return to the pool; the others keep their coordinate and are placed
    // relative to the new start.
    if (coord.Depth >= newStart) {
      block->SetCoord(coord);
      PlaceBlock(*block, coord, newStart, cell);
      kept[coord] = block;
    } else {
      ReturnBlock(block);
    }
  }
  _blocks = std::move(kept);
  // The new rows sit where the window this glide leads to puts them, even when later slides are queued.
  for (int depth = newEnd - rows + 1; depth <= newEnd; ++depth) AppendRowAt(depth, newStart, save, config);
}

// Records which window is built. A null config leaves the built width and cell size as they were.
void MiningGrid::CacheWindow(int start, int end, const SOMiningGameData* config) {
  _cachedViewportStart = start;
  _cachedViewportEnd = end;
  if (config) {
    _builtWidth = config->GridWidth;
    _builtCellSize = config->CellSize;
  }
  PlacePreviewShade();
}

void MiningGrid::PlacePreviewShade() {
  engine::Object* shade = previewShade.Get();
  if (!shade) return;
  // Hidden after a reset, for an empty window and before a width is known.
  const bool shown =
      _cachedViewportStart >= 0 && _cachedViewportEnd >= _cachedViewportStart && _builtWidth > 0;
  shade->SetActive(shown);
  if (!shown) return;
  const float cell = _builtCellSize;
  // The shade covers the window's last row: start 3 and end 8 put it 5 cells below the top.
  shade->GetTransform().SetLocalPosition(
      engine::Vec3{0, cell * static_cast<float>(_cachedViewportStart - _cachedViewportEnd), 0});
  // Adds parts until there is one per column, relying on each new one becoming a child of the
  // shade.
  if (previewCellTemplate)
    while (static_cast<int>(shade->ChildCount()) < _builtWidth)
      engine::Instantiate(*previewCellTemplate, shade);
  for (size_t i = 0; i < shade->ChildCount(); ++i) {
    engine::Object* part = shade->Child(i);
    // Surplus parts are switched off, not destroyed: with 9 parts and a width of 7 the last two go
    // dark and can be used again later.
    const bool used = static_cast<int>(i) < _builtWidth;
    part->SetActive(used);
    if (used) part->GetTransform().SetLocalPosition(engine::Vec3{cell * static_cast<float>(i), 0, 0});
  }
}

}  // namespace Games
