// The campaign arena: four maps with their gate doors, the obstacle layouts, the loot orb, the death puff and
// the battle field with its navigation grid, camera, stage fade and holders.
//
// The field is 10.8 units wide and 8.64 high around the arena's origin and fills the upper part of the
// portrait screen, below the top bar: the camera shows the whole screen and the screens' panels cover the
// rest. Units walk on a grid inside the map's walls; the gateway in the top wall opens when a wave is won.
#pragma once

#include <string_view>

#include "platform/scene/object.h"

namespace scenes::battle {

inline constexpr std::string_view kLootOrb = "LootOrb";
inline constexpr std::string_view kDeadUnit = "DeadUnit";
inline constexpr float kFieldWidth = 10.8f;
inline constexpr float kFieldHeight = 8.64f;

// Registers the map, obstacle layout, orb and death puff templates.
void RegisterArenaTemplates();

// The field: "BattleArena" with the navigation grid, the camera, "MapParent", the "LevelGenerator", the
// "LoadingBattle" fade and the "BattleSetup" holders, under `parent`. Returns the arena root.
engine::Object& BuildBattleArena(engine::Object& parent);

}  // namespace scenes::battle
