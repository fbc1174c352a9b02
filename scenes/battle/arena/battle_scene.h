// The battle as the main scene holds it: the arena, the battle controller with its unit driver and its
// three modes, the campaign mode with its spawner and orbs, the two dungeon modes, and the battle skills. The
// hero is the unit templates' hero; the enemies are the ids the campaign and dungeon tables name.
#pragma once

#include "platform/scene/object.h"

namespace Games {
class BattleController;
}

namespace scenes::battle {

// Everything under one "Battle" object, beneath `parent` or at the scene's root; nothing of it belongs under
// a tab view.
Games::BattleController& BuildCampaignBattle(engine::Object* parent = nullptr);

}  // namespace scenes::battle
