/*
 * Switches a cell's view between its block look and its walkable look, and spawns the collect
 * effect. ApplyView stores the cell copy from which CollectedBlock later picks the effect.
 */
#include "game/mining/views/mining_block.h"

#include <fmt/format.h>

#include "core/kx_pool.h"
#include "game/battle/scene/battle_setup.h"
#include "game/mining/so_mining_game_data.h"
#include "platform/render/sprites.h"
#include "platform/scene/template.h"

namespace Games {

void MiningBlock::SetCoord(MiningCoord coord) {
  _coord = coord;
  Owner().SetName(fmt::format("MiningBlock_{}_{}", coord.X, coord.Depth));
}

// Resets a view for its new cell. _cellData is not cleared; the false flag is what tells
// MiningGrid not to play an effect for the earlier cell.
void MiningBlock::Initialize(MiningCoord coord) {
  _coord = coord;
  SetHighlight(false);
  _wasBlockVisible = false;
}

void MiningBlock::ApplyView(const MiningCellSave* cell, SOMiningGameData* config) {
  if (!cell || !spriteRenderer || !config) return;
  if (cell->IsBlockCell()) {
    if (visualObj) visualObj->SetActive(true);
    _cellData = *cell;
    spriteRenderer->SetSprite(engine::render::Sprites::Get(config->GetCellBlockSprite(cell)));
    _wasBlockVisible = true;
    return;
  }
  // The cell copy stays, so the effect can still be looked up after the block is hidden.
  if (visualObj) visualObj->SetActive(false);
  SetHighlight(false);
  _wasBlockVisible = false;
}

void MiningBlock::SetHighlight(bool highlighted) {
  if (clickOverlay) clickOverlay->SetActive(highlighted);
}

void MiningBlock::HideAsWalkable() {
  if (visualObj) visualObj->SetActive(false);
  SetHighlight(false);
  _wasBlockVisible = false;
}

void MiningBlock::CollectedBlock() {
  // A view that has never shown a block has no effect to play.
  if (!_cellData) return;
  SOMiningGameData* config = SOMiningGameData::Instance();
  if (!config) return;
  const engine::Template* effect = engine::Templates::Find(config->GetCellBlockVfx(&*_cellData));
  if (!effect) return;
  BattleSetup* setup = BattleSetup::Instance();
  // Without a BattleSetup the effect is spawned with no parent.
  engine::Object* clone = Korvex::Core::KXPool::Spawn(effect, GetTransform().Position(), 0,
                                                      setup ? setup->VfxHolder.Get() : nullptr);
  if (clone) clone->SetActive(true);
}

}  // namespace Games
