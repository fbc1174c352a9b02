// The fighters: the hero and the campaign's melee and ranged enemies, seen from above and facing +y, built of
// parts so that worn gear shows and a swing reads as a swing. Each carries the unit with its state machine,
// follower agent, health bar, hit flash and effects, and the equipment components that dress it. Also the
// animation sets the weapons name: a swing for blades and a draw for bows and staves.
#pragma once

#include <string_view>

#include "platform/base/math.h"
#include "platform/scene/object.h"

namespace scenes::battle {

inline constexpr std::string_view kHero = "PlayerCharacter";
inline constexpr std::string_view kEnemyMelee = "EnemyMelee";
inline constexpr std::string_view kEnemyRange = "EnemyRange";
inline constexpr std::string_view kSwingSet = "attack_swing";
inline constexpr std::string_view kShootSet = "attack_shoot";

// The art of a unit's parts, by sprite id (an empty id draws nothing), and where its left hand rests.
struct UnitLook {
  std::string_view body;
  std::string_view head;
  std::string_view hand;
  std::string_view foot;
  engine::Vec2 leftHand{-0.5f, 0.16f};
};

// An enemy of the given look: its worn weapon sets how it attacks; without one it fights bare-handed, or
// shoots the given projectile template when there is one.
void BuildEnemyUnit(engine::Object& root, const UnitLook& look, std::string_view projectile);

// Registers the combat effects first (projectiles, texts, poison), the pets, then the units and the
// animation sets.
void RegisterUnitTemplates();

}  // namespace scenes::battle
