// The fighters: the hero and the campaign's melee and ranged enemies, seen from above and facing +y, built of
// parts so that worn gear shows and a swing reads as a swing. Each carries the unit with its state machine,
// follower agent, health bar, hit flash and effects, and the equipment components that dress it. Also the
// animation sets the weapons name: a swing for blades and a draw for bows and staves.
#pragma once

#include <string_view>

namespace scenes::battle {

inline constexpr std::string_view kHero = "PlayerCharacter";
inline constexpr std::string_view kEnemyMelee = "EnemyMelee";
inline constexpr std::string_view kEnemyRange = "EnemyRange";
inline constexpr std::string_view kSwingSet = "attack_swing";
inline constexpr std::string_view kShootSet = "attack_shoot";

// Registers the combat effects first (projectiles, texts, poison), then the units and the animation sets.
void RegisterUnitTemplates();

}  // namespace scenes::battle
