// The battle as the main scene holds it: the arena, the battle controller with its unit driver and its
// three mode slots, the campaign mode with its spawner and orbs, and the battle skills. The campaign is
// registered; the two dungeon slots stay empty until the dungeon modes exist, so a dungeon cannot be
// started yet. The hero and enemy templates are looked up by the ids the campaign table and kHero name.
#pragma once

#include <string_view>

#include "platform/scene/object.h"

namespace Games {
class BattleController;
}

namespace scenes::battle {

inline constexpr std::string_view kHero = "Hero";

// Everything under one "Battle" object beneath `parent`; nothing of it belongs under a tab view.
Games::BattleController& BuildCampaignBattle(engine::Object& parent);

}  // namespace scenes::battle
