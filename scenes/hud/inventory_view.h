// The inventory band under the battle field: the hero's ten slots in two rows of five, each cell framed
// by its item's rarity. The wing cell stays locked until wings are unlocked.
#pragma once

#include "game/screens/inventory/inventory_ui.h"
#include "platform/scene/object.h"

namespace scenes::hud {

Games::InventoryUI& BuildInventoryPanel(engine::Object& parent);

}  // namespace scenes::hud
