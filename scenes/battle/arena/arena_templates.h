// The campaign arena: four maps with their gate doors, the obstacle layouts, the loot orb, the death puff and
// the battle field with its navigation grid, camera, stage fade and holders.
//
// The field is 10.8 units wide, from kFieldBottom up to the top of the map's wall, and fills the band of the
// portrait screen between the top bar and the inventory: the camera shows the whole screen at 100 pixels a
// unit and the screen's panels cover the rest. Units walk on a grid inside the map's walls; the gateway in
// the top wall opens when a wave is won.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/object.h"

namespace scenes::battle {

inline constexpr std::string_view kLootOrb = "LootOrb";
inline constexpr std::string_view kDeadUnit = "DeadUnit";
// The dungeons' fields.
inline constexpr std::string_view kDragonLairMap = "MainMap_DragonLair";
inline constexpr std::string_view kGraveyardMap = "MainMap_Graveyard";
inline constexpr float kFieldWidth = 10.8f;
inline constexpr float kFieldBottom = -2.5f;
inline constexpr float kFieldTop = 4.42f;

// Registers the map, obstacle layout, orb and death puff templates.
void RegisterArenaTemplates();

// The ground art of every map, each a sprite as large as the screen; the loading screen makes them ahead of
// play.
std::vector<std::string> MapGroundSprites();

// The field: "BattleArena" with the navigation grid, the camera, "MapParent", the "LevelGenerator", the
// "LoadingBattle" fade and the "BattleSetup" holders, under `parent`. Returns the arena root.
engine::Object& BuildBattleArena(engine::Object& parent);

}  // namespace scenes::battle
