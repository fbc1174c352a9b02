/*
 * Registers the templates for weapon projectiles, their hit spark, the poison effect and the
 * damage numbers, then builds the controller that shows those numbers. Projectiles and texts come
 * from tables with one builder each; the spark and the poison have builders of their own.
 * Registration has to come before BuildDamageTextCtrl, which finds the text templates by id. Pet
 * and dungeon templates use the ids registered here as well.
 */
#include "scenes/battle/units/combat_fx_templates.h"

#include <string>

#include "game/battle/effects/poison_status_effect.h"
#include "game/battle/effects/pooled_effect.h"
#include "game/battle/projectiles/base_projectile.h"
#include "game/battle/texts/damage_text_ctrl.h"
#include "game/battle/texts/damage_text_object.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprites.h"
#include "platform/render/text/world_text.h"
#include "platform/render/trail_renderer.h"
#include "platform/scene/template.h"
#include "scenes/battle/units/parts.h"

namespace scenes::battle {

namespace {

using engine::Color;
using engine::Object;
using Games::DamageTextType;

// `arc` becomes the projectile's height factor, and `trail` is the base colour that
// BuildProjectile fades out.
struct ProjectileLook {
  std::string_view id;
  std::string_view sprite;
  Color trail;
  float speed;
  float arc;
};

// Arrows and bolts fly flat and fast; spells float in a higher arc. All turn along their flight and follow
// their target, and each hit deals the damage as it was given (percent 1).
const ProjectileLook kProjectiles[] = {
    {kArrow, "fx_arrow", Color::Hex("#FFF3B0"), 11, 0.35f},
    {kBolt, "fx_bolt", Color::Hex("#FFC93C"), 12, 0.2f},
    {kFireball, "fx_fireball", Color::Hex("#FF7043"), 8, 0.6f},
    {kIceShard, "fx_ice_orb", Color::Hex("#7FDBFF"), 9, 0.5f},
};

void BuildProjectile(Object& root, const ProjectileLook& look) {
  auto& projectile = root.Add<Games::BaseProjectile>();
  projectile.data.isFollowTarget = true;
  projectile.data.isLookAtTarget = true;
  projectile.data.moveSpeed = look.speed;
  projectile.data.heightFactor = look.arc;
  projectile.data.radiusCollided = 0.1f;
  // Found by id, so the hit spark must be registered by the time this builder runs.
  projectile.data.hitFx = engine::Templates::Find(kHitSpark);
  projectile.damePercent = 1;
  Sprite(root, look.sprite, kProjectileOrder);
  auto& trail = root.Add<engine::TrailRenderer>();
  // The trail's length follows from its time and the speed: an arrow at 11 units a second leaves
  // about 0.18 * 11 = 2 units behind it, a fireball at 8 about 1.4.
  trail.SetTime(0.18f);
  trail.SetWidth(engine::Curve(0.12f, 0));
  trail.SetGradient(engine::Gradient(look.trail.WithAlpha(0.8f), look.trail.WithAlpha(0)));
  trail.SetSortingOrder(kProjectileOrder - 1);
  // The trail lives on the same root; the projectile keeps a pointer to it.
  projectile.trail = &trail;
}

void BuildHitSpark(Object& root) {
  // The sparks start together at time 0 and live 0.35 at the longest, so 0.4 lets the last one
  // fade. Raise this along with the start lifetime, or the effect's time will run out first.
  root.Add<Games::PooledEffect>().lifeTime = 0.4f;
  auto& particles = root.Add<engine::ParticleSystem>();
  auto& settings = particles.Settings();
  settings.looping = false;
  settings.duration = 0.2f;
  settings.rateOverTime = 0;
  settings.bursts = {{0, 8}};
  // Twice the eight sparks of the burst, so the cap never trims it.
  settings.maxParticles = 16;
  settings.startLifetime = {0.2f, 0.35f};
  settings.startSpeed = {1.5f, 3};
  settings.startSize = {0.18f, 0.3f};
  settings.shape = engine::EmitShape::Point;
  settings.sprite = engine::render::Sprites::Get("fx_hit_spark");
  settings.sizeOverLifetime = engine::Curve(1, 0.2f);
  settings.colorOverLifetime = engine::Gradient(Color::White(), Color::White().WithAlpha(0));
  particles.SetSortingOrder(kHitFxOrder);
}

// A green cloud over the enemy and a small poison icon above its head while the poison ticks.
void BuildPoisonEffect(Object& root) {
  auto& poison = root.Add<Games::PoisonStatusEffect>();
  // Defaults: a duration of 5 with 1 between ticks leaves room for about five ticks.
  poison.defaultDuration = 5;
  poison.defaultTickInterval = 1;
  Object& cloud = Object::Create("particle", &root);
  auto& particles = cloud.Add<engine::ParticleSystem>();
  auto& settings = particles.Settings();
  settings.rateOverTime = 6;
  // At 6 a second and at most 0.9 of life, no more than about 6 puffs are alive at once, so the
  // cap of 12 is slack.
  settings.maxParticles = 12;
  settings.startLifetime = {0.6f, 0.9f};
  settings.startSpeed = {0.2f, 0.5f};
  settings.startSize = {0.25f, 0.4f};
  settings.shape = engine::EmitShape::Circle;
  settings.radius = 0.35f;
  settings.sprite = engine::render::Sprites::Get("fx_poison");
  settings.colorOverLifetime = engine::Gradient(Color::White().WithAlpha(0.9f), Color::White().WithAlpha(0));
  // Above the unit's parts, which end at 22, and below its health bar at 50; the icon goes one
  // higher so the cloud doesn't hide it.
  particles.SetSortingOrder(kStatusOrder);
  // Cloud and icon are separate children, so the effect can handle either without touching its own
  // object.
  poison.particle = &cloud;
  Object& icon = Object::Create("ObjIcon", &root);
  icon.GetTransform().SetLocalPosition(engine::Vec2{0.42f, 0.62f});
  icon.GetTransform().SetLocalScale({0.35f, 0.35f, 1});
  Sprite(icon, "fx_poison", kStatusOrder + 1);
  poison.ObjIcon = &icon;
}

// `id` is the template's name; registration and BuildDamageTextCtrl both read it from this table,
// so the two can't drift apart.
struct TextLook {
  DamageTextType type;
  const char* id;
  Color color;
  float size;
};

// White numbers for plain hits, gold and larger for criticals and double hits, pale blue for blocks, green
// for heals; all with the game's dark outline.
const TextLook kTexts[] = {
    {DamageTextType::NormalDamage, "DamageText_Normal", Color::White(), 0.42f},
    {DamageTextType::CriticalDamage, "DamageText_Critical", Color::Hex("#FFC93C"), 0.56f},
    {DamageTextType::BlockDamage, "DamageText_Block", Color::Hex("#3FA9F5"), 0.42f},
    {DamageTextType::Healing, "DamageText_Healing", Color::Hex("#5BCB4A"), 0.46f},
};

void BuildDamageText(Object& root, const TextLook& look) {
  auto& text = root.Add<Games::DamageTextObject>();
  text.damageTextType = look.type;
  auto& label = root.Add<engine::WorldText>();
  label.SetFontSize(look.size);
  label.SetColor(look.color);
  // The outline grows with the font: 0.42 * 0.12 gives about 0.05 for a plain hit, 0.56 * 0.12
  // about 0.067 for a critical one.
  label.SetOutline(Color::Hex("#14162B"), look.size * 0.12f);
  label.SetSortingOrder(kTextOrder);
  text.valueText = &label;
}

}  // namespace

// The spark is registered ahead of the projectiles that look it up. The lambdas keep references to
// rows of constant tables, which outlive them.
void RegisterCombatFxTemplates() {
  engine::Templates::Register(std::string(kHitSpark), BuildHitSpark);
  for (const ProjectileLook& look : kProjectiles)
    engine::Templates::Register(std::string(look.id), [&look](Object& root) { BuildProjectile(root, look); });
  engine::Templates::Register(std::string(kPoisonEffect), BuildPoisonEffect);
  for (const TextLook& look : kTexts)
    engine::Templates::Register(look.id, [&look](Object& root) { BuildDamageText(root, look); });
}

// Pairs each text type with its template by walking the same table that registered them. Call it
// after RegisterCombatFxTemplates, since a template not yet registered can't be found here.
Object& BuildDamageTextCtrl(Object& parent) {
  Object& object = Object::Create("DamageTextCtrl", &parent);
  auto& ctrl = object.Add<Games::DamageTextCtrl>();
  for (const TextLook& look : kTexts)
    ctrl.damageTextTypeDatas.push_back({look.type, engine::Templates::Find(look.id)});
  return object;
}

}  // namespace scenes::battle
