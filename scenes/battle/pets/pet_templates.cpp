/*
 * Registers the pets' templates from four tables: hit bursts, projectiles, beams and the
 * companions themselves. Each row pairs an id with its look, and one builder per table turns a row
 * into components on the template's root. Templates refer to one another by id through the
 * registry, so a shot finds its burst and the venom shot its poison when the builder runs.
 * Animation is shared: the companions use a single hover controller.
 */
#include "scenes/battle/pets/pet_templates.h"

#include <memory>
#include <string>
#include <string_view>

#include "game/battle/effects/pooled_effect.h"
#include "game/battle/feedback/follower_destination_target.h"
#include "game/battle/pets/pet_companion.h"
#include "game/battle/pets/pet_skill_kinds.h"
#include "game/battle/projectiles/base_pet_projectile.h"
#include "game/battle/projectiles/magic_wool_heal_projectile.h"
#include "game/battle/projectiles/snow_fang_projectile.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/navigation/follower_agent.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/trail_renderer.h"
#include "platform/scene/template.h"
#include "scenes/battle/units/combat_fx_templates.h"
#include "scenes/battle/units/parts.h"

namespace scenes::battle {

namespace {

using engine::Color;
using engine::Object;
using engine::Vec3;

// Pets draw over the units' bodies and under their health bars.
constexpr int kPetShadowOrder = 9;
// Unit parts end at 22 and their auras sit at 23, so 24 puts a pet just above both, while the
// health bars start at 50.
constexpr int kPetOrder = 24;
// Works out as 38, which leaves 39 for the beam's motes and keeps both below projectiles at 40.
constexpr int kBeamOrder = kProjectileOrder - 2;

// Speed, size and life are upper limits; BuildBurst derives the lower end of each range from them.
struct BurstLook {
  std::string_view id;
  std::string_view sprite;
  int count;
  float speed;
  float size;
  float life;
};

// A fiery blast as wide as the flame bomb's area; splashes of venom, frost and healing light.
const BurstLook kBursts[] = {
    {"PetFlameBurst", "fx_flame_burst", 28, 6, 0.9f, 0.45f},
    {"PetVenomSplash", "fx_poison", 8, 1.8f, 0.35f, 0.4f},
    {"PetFrostBurst", "fx_frost", 10, 2.2f, 0.4f, 0.45f},
    {"PetHealBurst", "fx_heal", 8, 1.2f, 0.4f, 0.6f},
    {"PetSparkBurst", "fx_hit_spark", 8, 2.5f, 0.3f, 0.3f},
};

void BuildBurst(Object& root, const BurstLook& look) {
  // The effect outlasts its longest-lived particle by 0.2. For the flame burst that is 0.45 + 0.2
  // = 0.65, so its last sparks can fade before the effect's time is up.
  root.Add<Games::PooledEffect>().lifeTime = look.life + 0.2f;
  auto& particles = root.Add<engine::ParticleSystem>();
  auto& settings = particles.Settings();
  settings.looping = false;
  settings.duration = 0.2f;
  settings.rateOverTime = 0;
  // With the continuous rate at zero, the particles come from this single burst at time 0. The cap
  // is twice the count, 56 for the 28 of the flame burst, so it doesn't cut the burst short.
  settings.bursts = {{0, look.count}};
  settings.maxParticles = look.count * 2;
  // Particles vary between 60% and 100% of the given life: 0.27 to 0.45 for the flame burst.
  settings.startLifetime = {look.life * 0.6f, look.life};
  settings.startSpeed = {look.speed * 0.5f, look.speed};
  settings.startSize = {look.size * 0.7f, look.size};
  settings.shape = engine::EmitShape::Point;
  settings.sprite = engine::render::Sprites::Get(look.sprite);
  settings.sizeOverLifetime = engine::Curve(1, 0.3f);
  settings.colorOverLifetime = engine::Gradient(Color::White(), Color::White().WithAlpha(0));
  particles.SetSortingOrder(kHitFxOrder);
}

// Chooses the projectile component for a shot. Plain and Bomb share the base component; a bomb
// differs through the area settings that BuildShot adds.
enum class ShotKind { Plain, Venom, Snow, Heal, Bomb };

// `hitFx` is a template id and not a sprite, so it has to name a burst from the table above or
// another registered effect. `arc` becomes the projectile's height factor.
struct ShotLook {
  std::string_view id;
  std::string_view sprite;
  Color trail;
  float speed;
  float arc;
  ShotKind kind;
  std::string_view hitFx;
};

const ShotLook kShots[] = {
    {"PetFeatherShot", "fx_pet_feather", Color::Hex("#FFF3B0"), 11, 0.3f, ShotKind::Plain, kHitSpark},
    {"PetFireOrbShot", "fx_pet_fire_orb", Color::Hex("#FF7043"), 8, 0.7f, ShotKind::Plain, kHitSpark},
    {"PetIceOrbShot", "fx_pet_ice_orb", Color::Hex("#7FDBFF"), 8, 0.6f, ShotKind::Plain, "PetFrostBurst"},
    {"PetVenomShot", "fx_pet_venom", Color::Hex("#7CE05A"), 7, 0.8f, ShotKind::Venom, "PetVenomSplash"},
    {"PetEmberShot", "fx_pet_ember", Color::Hex("#FFB52E"), 10, 0.4f, ShotKind::Plain, kHitSpark},
    {"PetFlameBomb", "fx_pet_flame_bomb", Color::Hex("#FF5252"), 7, 1, ShotKind::Bomb, "PetFlameBurst"},
    {"PetSnowBall", "fx_pet_snowball", Color::Hex("#BDEBFF"), 8, 0.6f, ShotKind::Snow, "PetFrostBurst"},
    {"PetWoolHeal", "fx_pet_wool", Color::Hex("#B8FFB0"), 6, 0.8f, ShotKind::Heal, "PetHealBurst"},
};

// Adds the component that fits the kind and returns it as the common base, so BuildShot can fill
// in the shared settings without knowing the concrete type. A new kind without a case of its own
// falls through to the plain projectile.
Games::BaseProjectile& AddProjectile(Object& root, ShotKind kind) {
  switch (kind) {
    case ShotKind::Venom: {
      auto& venom = root.Add<Games::BasePetProjectile>();
      // Looked up in the registry, which is why the combat effects have to be registered before
      // the pets.
      venom.statusEffectOnHit = engine::Templates::Find(kPoisonEffect);
      return venom;
    }
    case ShotKind::Snow: return root.Add<Games::SnowFangProjectile>();
    case ShotKind::Heal: return root.Add<Games::MagicWoolHealProjectile>();
    default: return root.Add<Games::BaseProjectile>();
  }
}

// Adds the projectile, its sprite and its trail to the same root. The kind matters in two places
// here: the choice of component and the area damage of a bomb.
void BuildShot(Object& root, const ShotLook& look) {
  auto& projectile = AddProjectile(root, look.kind);
  projectile.data.isFollowTarget = true;
  projectile.data.isLookAtTarget = true;
  projectile.data.moveSpeed = look.speed;
  projectile.data.heightFactor = look.arc;
  projectile.data.radiusCollided = 0.1f;
  projectile.data.hitFx = engine::Templates::Find(look.hitFx);
  projectile.damePercent = 1;
  if (look.kind == ShotKind::Bomb) {
    // Every enemy within 2.5 of the one hit takes the full damage too.
    projectile.data.aoe = true;
    projectile.data.radiusAoeLimit = 2.5f;
    projectile.data.percentAoeDame = 1;
  }
  Sprite(root, look.sprite, kProjectileOrder);
  auto& trail = root.Add<engine::TrailRenderer>();
  trail.SetTime(0.22f);
  trail.SetWidth(engine::Curve(0.16f, 0));
  // The trail tapers from 0.16 to nothing while its colour fades from 85% opacity to clear, so it
  // ends without a hard edge.
  trail.SetGradient(engine::Gradient(look.trail.WithAlpha(0.85f), look.trail.WithAlpha(0)));
  // One below the projectile, so the sprite covers the start of its own trail.
  trail.SetSortingOrder(kProjectileOrder - 1);
  projectile.trail = &trail;
}

// Middle values for a steady emitter; Motes spreads life, speed and size around them.
struct MoteLook {
  std::string_view sprite;
  float rate;
  float life;
  float speed;
  float size;
  float radius;
};

// A steady drift of small motes around an object, fading as they go.
engine::ParticleSystem& Motes(Object& object, const MoteLook& look, int order) {
  auto& motes = object.Add<engine::ParticleSystem>();
  auto& settings = motes.Settings();
  settings.rateOverTime = look.rate;
  // Room for twice the average number alive, plus two so that a very low rate still gets some. The
  // beam's motes give 8 * 0.4 * 2 = 6.4, cut to 6, so the cap is 8; the cast drops the fraction
  // before the two are added.
  settings.maxParticles = static_cast<int>(look.rate * look.life * 2) + 2;
  settings.startLifetime = {look.life * 0.7f, look.life * 1.2f};
  settings.startSpeed = {look.speed * 0.6f, look.speed * 1.3f};
  settings.startSize = {look.size * 0.75f, look.size * 1.2f};
  settings.shape = engine::EmitShape::Circle;
  settings.radius = look.radius;
  settings.sprite = engine::render::Sprites::Get(look.sprite);
  settings.colorOverLifetime = engine::Gradient(Color::White(), Color::White().WithAlpha(0));
  motes.SetSortingOrder(order);
  return motes;
}

// `from` and `to` are the two ends of the line's gradient, and `sparks` is the sprite of the motes
// around the pet.
struct BeamLook {
  std::string_view id;
  std::string_view sprite;
  Color from;
  Color to;
  float width;
  std::string_view sparks;
};

const BeamLook kBeams[] = {
    {"PetSparkBeam", "fx_beam_spark", Color::Hex("#FFF3B0"), Color::Hex("#FFC93C"), 0.32f, "fx_lightning"},
    {"PetHealBeam", "fx_beam_heal", Color::Hex("#B8FFB0"), Color::Hex("#5BCB4A"), 0.3f, "fx_heal"},
};

// A line from the pet to its target, with a few motes drifting around the pet while it channels.
void BuildBeam(Object& root, const BeamLook& look) {
  // The line gets a child of its own, while the motes go on the root.
  Object& lineObject = Object::Create("line", &root);
  auto& line = lineObject.Add<engine::LineRenderer>();
  // The line's points are world positions, so moving or scaling the root doesn't shift the end
  // that lies on the target.
  line.SetUseWorldSpace(true);
  line.SetWidth(look.width);
  line.SetSprite(engine::render::Sprites::Get(look.sprite));
  line.SetGradient(engine::Gradient(look.from, look.to));
  line.SetSortingOrder(kBeamOrder);
  // In the order of MoteLook: 8 motes a second, life 0.4, speed 0.7, size 0.2, radius 0.25.
  Motes(root, {look.sparks, 8, 0.4f, 0.7f, 0.2f, 0.25f}, kBeamOrder + 1);
}

// The pet floats: it bobs over its shadow.
std::shared_ptr<const engine::AnimatorController> HoverController() {
  // Built on the first call and shared by the companions from then on; it is handed out as const
  // because a change would show on every pet.
  static const auto controller = [] {
    auto clip = std::make_shared<engine::AnimationClip>("Hover", 0.9f, true);
    // An empty path means the object the Animator sits on, here the companion's "visual". The
    // first and last keys are equal, so the loop closes without a jump, and their height of 0.12
    // is the one BuildCompanion places the visual at.
    clip->Key("", "localPosition", 0, Vec3{0, 0.12f, 0})
        .Key("", "localPosition", 0.45f, Vec3{0, 0.2f, 0})
        .Key("", "localPosition", 0.9f, Vec3{0, 0.12f, 0});
    auto made = std::make_shared<engine::AnimatorController>("PetHover");
    made->AddState("Hover", clip);
    return std::shared_ptr<const engine::AnimatorController>(made);
  }();
  return controller;
}

using AddBehaviour = Games::PetBehaviour& (*)(Object&);

// Gives each pet kind a plain function that fits AddBehaviour, so the table below can store a type
// choice as a pointer. It compiles only for kinds that derive from PetBehaviour.
template <typename Kind>
Games::PetBehaviour& Add(Object& root) {
  return root.Add<Kind>();
}

// `behaviour` is called once per build to add the pet's skill component to the root.
struct CompanionLook {
  std::string_view id;
  std::string_view portrait;
  AddBehaviour behaviour;
};

const CompanionLook kCompanions[] = {
    {"PetNormalShot", "pet_normal_shot", Add<Games::NormalShotPet>},
    {"PetMagicWool", "pet_magic_wool", Add<Games::MagicWoolPet>},
    {"PetIceOrb", "pet_ice_orb", Add<Games::IceOrbPet>},
    {"PetEmberFist", "pet_ember_fist", Add<Games::EmberFistPet>},
    {"PetFireOrb", "pet_fire_orb", Add<Games::FireOrbPet>},
    {"PetPoison", "pet_poison", Add<Games::PoisonPet>},
    {"PetBloodBuff", "pet_blood_buff", Add<Games::BloodBuffPet>},
    {"PetFlameWing", "pet_flame_wing", Add<Games::FlameWingPet>},
    {"PetSparkMouse", "pet_spark_mouse", Add<Games::SparkMousePet>},
    {"PetSnowFang", "pet_snow_fang", Add<Games::SnowFangPet>},
    {"PetLifeHorn", "pet_life_horn", Add<Games::LifeHornPet>},
};

// Puts the logic on the root (companion, agent, destination and skill) and the looks on children.
// A pet needs no code here beyond its table row unless, like LifeHornPet, it has a part of its
// own.
void BuildCompanion(Object& root, const CompanionLook& look) {
  auto& companion = root.Add<Games::PetCompanion>();
  auto& agent = root.Add<engine::FollowerAgent>();
  agent.SetMaxSpeed(4.5f);
  agent.SetStopDistance(0.2f);
  agent.SetAcceleration(14);
  agent.SetRadius(0.25f);
  companion.followerEntity = &agent;
  auto& destination = root.Add<Games::FollowerDestinationTarget>();
  // The companion and its destination target must share the same agent, or one would steer an
  // agent the other doesn't know.
  destination.followerEntity = &agent;
  companion.destinationTarget = &destination;

  // The shadow hangs from the root and not from "visual", so it stays on the ground while the
  // portrait bobs.
  auto& shadow = Sprite(Point(root, "shadow", {0, -0.04f}), "fx_shadow", kPetShadowOrder);
  shadow.Owner().GetTransform().SetLocalScale({0.7f, 0.7f, 1});
  Object& visual = Point(root, "visual", {0, 0.12f});
  Sprite(visual, look.portrait, kPetOrder);
  visual.Add<engine::Animator>().SetController(HoverController());
  Games::PetBehaviour& behaviour = look.behaviour(root);
  // Only the horn pet has a glow to fill in. The cast yields null for the other kinds, and they
  // skip this block.
  if (auto* horn = dynamic_cast<Games::LifeHornPet*>(&behaviour)) {
    Object& glowObject = Point(root, "healChainVfx", {0, 0.3f});
    auto& glow = Motes(glowObject, {"fx_heal", 7, 0.65f, 0.45f, 0.26f, 0.3f}, kPetOrder + 1);
    // Neither plays on its own nor is active at first, so the glow stays unseen until something
    // turns it on.
    glow.Settings().playOnAwake = false;
    glowObject.SetActive(false);
    horn->HealChainVfx = &glow;
  }
}

}  // namespace

// Bursts go before shots because shots look up their hit effect by id. The lambdas capture `look`
// by reference, which is sound because it refers to a row of a constant table that lives as long
// as the program; looping over copies instead would leave them dangling.
void RegisterPetTemplates() {
  for (const BurstLook& look : kBursts)
    engine::Templates::Register(std::string(look.id), [&look](Object& root) { BuildBurst(root, look); });
  for (const ShotLook& look : kShots)
    engine::Templates::Register(std::string(look.id), [&look](Object& root) { BuildShot(root, look); });
  for (const BeamLook& look : kBeams)
    engine::Templates::Register(std::string(look.id), [&look](Object& root) { BuildBeam(root, look); });
  for (const CompanionLook& look : kCompanions)
    engine::Templates::Register(std::string(look.id), [&look](Object& root) { BuildCompanion(root, look); });
}

}  // namespace scenes::battle
