// The block field of the shaft: one block view per stored cell of the row window, laid out from the
// grid's origin (column 0 at the left, the window's first row at height 0, deeper rows below, one cell
// size apart). When the window slides down, the field glides up by the rows that left and then re-deals
// its views; slides that arrive during a glide are queued and played after it. Mined cells play their
// effect before they hide. The grid also converts between cells and world points for the digger and taps.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "game/mining/mining_coord.h"
#include "game/mining/views/mining_block.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/template.h"

namespace Games {

class MiningDataSave;
class SOMiningGameData;
class MiningUnit;

class MiningGrid : public engine::Component {
 public:
  const engine::Template* miningBlockTemplate = nullptr;
  engine::Ref<engine::Object> blockRoot;
  float viewportShiftDuration = 0.28f;
  // The shade over the preview row: `previewShade` follows that row and holds one clone of
  // `previewCellTemplate` per column. Either may be absent.
  engine::Ref<engine::Object> previewShade;
  const engine::Template* previewCellTemplate = nullptr;

  bool IsViewportAnimating() const { return _viewportShiftRoutine.Running(); }
  int CachedViewportStart() const { return _cachedViewportStart; }
  int CachedViewportEnd() const { return _cachedViewportEnd; }
  const std::unordered_map<MiningCoord, engine::Ref<MiningBlock>, MiningCoordHash>& Blocks() const {
    return _blocks;
  }
  MiningBlock* BlockAt(MiningCoord coord) const;
  const std::optional<MiningCoord>& SelectedCell() const { return _selectedCoord; }
  bool HasCollectRoutines() const { return !_collectRoutines.empty(); }

  void Initialize();
  // Brings the views in line with the record's window; the rows of a started or queued glide, else 0.
  int Sync(MiningDataSave* save, SOMiningGameData* config, MiningUnit* unit, bool forceFullRebuild);
  void Refresh(MiningDataSave* save, SOMiningGameData* config);
  void ResetViewportCache();
  engine::Vec2 GetWorldPosition(int x, int depth, const MiningDataSave* save,
                                const SOMiningGameData* config) const;
  bool TryGetCoordFromWorldPosition(engine::Vec2 worldPosition, const MiningDataSave* save,
                                    SOMiningGameData* config, MiningCoord& coord) const;
  void SetSelectedCell(std::optional<MiningCoord> coord);
  void ClearSelection() { SetSelectedCell(std::nullopt); }
  void UpdateCell(int x, int depth, MiningDataSave* save, SOMiningGameData* config);
  void UpdateCells(const std::vector<MiningCoord>* coords, MiningDataSave* save, SOMiningGameData* config);
  void PlayCollectedThenHide(MiningBlock* block, MiningCoord coord);
  void CancelCollectRoutine(MiningCoord coord);
  void CancelAllCollectRoutines();
  // Stops every collect routine and hides its block at once, as a window shift does: the block's row
  // is about to move, and a block left drawn over floor could no longer be tapped.
  void CancelAllCollectRoutinesAndHide();
  void RebuildFull(MiningDataSave* save, SOMiningGameData* config);
  void StopViewportShiftAnimation();
  void AppendRow(int depth, MiningDataSave* save, SOMiningGameData* config);
  MiningBlock* CreateBlock(MiningCoord coord);
  void ClearBlocks();

 private:
  engine::Routine ShiftRoutine(int rows, MiningDataSave* save, SOMiningGameData* config, int newStart,
                               int newEnd, engine::Ref<MiningUnit> unit);
  engine::Routine CollectRoutine(engine::Ref<MiningBlock> block, MiningCoord coord);
  void ApplyShiftViewportUp(int rows, MiningDataSave* save, SOMiningGameData* config, int newStart,
                            int newEnd);
  void AppendRowAt(int depth, int viewportStart, MiningDataSave* save, SOMiningGameData* config);
  void PlaceBlock(MiningBlock& block, MiningCoord coord, int viewportStart, float cellSize);
  void ReturnBlock(MiningBlock* block);
  void CacheWindow(int start, int end, const SOMiningGameData* config);
  void SetBlockRootHeight(float y);
  void PlacePreviewShade();
  engine::Object& Root();

  std::unordered_map<MiningCoord, engine::Ref<MiningBlock>, MiningCoordHash> _blocks;
  std::unordered_map<MiningCoord, engine::RoutineHandle, MiningCoordHash> _collectRoutines;
  std::optional<MiningCoord> _selectedCoord;
  int _cachedViewportStart = -1;
  int _cachedViewportEnd = -1;
  engine::RoutineHandle _viewportShiftRoutine;
  int _queuedShiftRows = 0;
  int _animTargetViewportStart = -1;
  int _animTargetViewportEnd = -1;
  // The shaft's width and cell size at the last build, for the preview shade.
  int _builtWidth = 0;
  float _builtCellSize = 1;
};

}  // namespace Games
