// The views over the fight, outside the tab views so that hiding the tabs keeps them: the campaign and
// dungeon overlays with their switch, the power banner, and the skill bar at the field's foot.
#pragma once

#include "platform/scene/object.h"

namespace scenes::overlays {

inline constexpr const char* kSkillSlotTemplate = "BattleSkillSlotUI";

void RegisterBattleOverlayTemplates();
// Lays the overlays over the battle field of `screen`, which spans `fieldBottom` units above the screen's
// foot to `fieldTop` units under its top.
engine::Object& BuildBattleOverlays(engine::Object& screen, float fieldBottom, float fieldTop);

}  // namespace scenes::overlays
