// The view of one cell of the shaft: the block's sprite while the cell is a block, nothing but the floor
// once it is mined, and the highlight while the cell is the tapped one. Views come from the pool and are
// handed from cell to cell, so a view keeps a copy of the cell it last showed as a block: rows leave the
// record while their views still play the collect effect.
#pragma once

#include <optional>

#include "game/mining/mining_cell_save.h"
#include "game/mining/mining_coord.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace Games {

class SOMiningGameData;

class MiningBlock : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<engine::Object> clickOverlay;
  engine::Ref<engine::Object> visualObj;
  float collectHideDelay = 0.15f;

  MiningCoord Coord() const { return _coord; }
  float CollectHideDelay() const { return collectHideDelay; }
  bool WasBlockVisible() const { return _wasBlockVisible; }
  // The cell last shown as a block, as it was then.
  const std::optional<MiningCellSave>& CellData() const { return _cellData; }

  // Stores the cell and names the object after it.
  void SetCoord(MiningCoord coord);
  void Initialize(MiningCoord coord);
  void ApplyView(const MiningCellSave* cell, SOMiningGameData* config);
  void SetHighlight(bool highlighted);
  void HideAsWalkable();
  // Plays the effect of what the cell was, from the pool under the battle's effects holder; nothing when
  // the effect has no template or the pool gives no clone.
  void CollectedBlock();
  void NotifyCollected() { CollectedBlock(); }

 private:
  MiningCoord _coord;
  bool _wasBlockVisible = false;
  std::optional<MiningCellSave> _cellData;
};

}  // namespace Games
