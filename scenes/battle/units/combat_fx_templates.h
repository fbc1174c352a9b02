// What flies and floats over the battle: the projectiles of weapons, their hit sparks, the poison that sits
// on an enemy, the combat texts of each kind, and the controller that shows them.
#pragma once

#include <string_view>

#include "platform/scene/object.h"

namespace scenes::battle {

// Projectiles, by the id weapons name them with.
inline constexpr std::string_view kArrow = "Arrow";
inline constexpr std::string_view kBolt = "Bolt";
inline constexpr std::string_view kFireball = "Fireball";
inline constexpr std::string_view kIceShard = "IceShard";
inline constexpr std::string_view kHitSpark = "HitSpark";
inline constexpr std::string_view kPoisonEffect = "PoisonEffect";

// Draw order over the field: units sit between 10 and 30.
inline constexpr int kProjectileOrder = 40;
inline constexpr int kHitFxOrder = 45;
inline constexpr int kStatusOrder = 32;
inline constexpr int kTextOrder = 60;

void RegisterCombatFxTemplates();

// "DamageTextCtrl" under `parent`, with a text template for each kind.
engine::Object& BuildDamageTextCtrl(engine::Object& parent);

}  // namespace scenes::battle
