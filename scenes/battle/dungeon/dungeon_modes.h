// The two dungeon modes of the battle: "Dragon's Hoard" fought in the dragon lair against dragons, and
// "Zombie Outbreak" fought in the graveyard against zombies. Each mode object carries its own field (the
// map with its walls and the hero's spawn point), its spawner and its mode; the enemy ids are those the
// dungeon table names.
#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/object.h"
#include "platform/scene/ref.h"

namespace scenes::battle {

inline constexpr std::string_view kDragonMelee = "DragonMelee";
inline constexpr std::string_view kDragonRange = "DragonRange";
inline constexpr std::string_view kZombieMelee = "ZombieMelee";
inline constexpr std::string_view kZombieRange = "ZombieRange";

// Registers the dragons and the zombies.
void RegisterDungeonTemplates();

// The Dragon and the Zombie mode objects under `battle`, inactive until the controller starts them. While
// one runs, the arena's campaign map and obstacles are hidden.
std::vector<engine::Ref<engine::Object>> BuildDungeonModes(engine::Object& battle, engine::Object& arena);

}  // namespace scenes::battle
