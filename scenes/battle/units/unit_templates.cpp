/*
 * Builds the hero and the enemies from one shared recipe: a root with the logic, and a "visual"
 * child with the sprites and the Animator. The clips move parts by name, so the names BuildUnit
 * gives its children and the paths in the clips must agree. Weapons choose an animation set by
 * name, which swaps the attack clip in the shared controller. RegisterUnitTemplates is the entry
 * point and also registers the combat effects and pets that the battle needs.
 */
#include "scenes/battle/units/unit_templates.h"

#include <memory>
#include <string>
#include <vector>

#include "game/battle/equipment/unit_equip_setup.h"
#include "game/battle/equipment/unit_equip_visual.h"
#include "game/battle/equipment/unit_weapon_equip.h"
#include "game/battle/equipment/weapon_animation_sets.h"
#include "game/battle/feedback/follower_destination_target.h"
#include "game/battle/feedback/get_damage_effect.h"
#include "game/battle/feedback/health_bar.h"
#include "game/battle/feedback/unit_vfx.h"
#include "game/battle/fsm/base_character_state_machine.h"
#include "game/battle/fsm/base_die_state.h"
#include "game/battle/fsm/base_idle_state.h"
#include "game/battle/fsm/base_move_state.h"
#include "game/battle/fsm/base_normal_attack_state.h"
#include "game/battle/fsm/unit_animation_receiver.h"
#include "game/battle/fsm/wandering_move_state.h"
#include "game/battle/player_stats/player_stat_controller.h"
#include "game/battle/projectiles/unit_slow.h"
#include "game/battle/units/enemy_character.h"
#include "game/battle/units/player_character.h"
#include "game/data/equipment/so_weapon_equip_data.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/navigation/follower_agent.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprites.h"
#include "platform/scene/template.h"
#include "scenes/battle/pets/pet_templates.h"
#include "scenes/battle/units/combat_fx_templates.h"
#include "scenes/battle/units/parts.h"

namespace scenes::battle {

namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;
using engine::Vec3;
using Games::EquipSlotType;
using Games::StateID;
using Games::UnitAttackType;

// Draw order of a unit's parts, back to front.
enum Order : int {
  // The parts without a value count on from kWing = 10, so kGloveRight is 22. Auras use the next
  // number, 23, and pets are drawn at 24; a part inserted here shifts those after it and can push
  // the front hand level with the pets.
  kShadow = 9,
  kWing = 10,
  kBackpack,
  kFoot,
  kShoe,
  kBody,
  kArmor,
  kHandLeft,
  kGloveLeft,
  kHead,
  kHelmet,
  kWeapon,
  kHandRight,
  kGloveRight,
  // The bar takes 50 to 52 for its three layers, which keeps it above projectiles (40) and hit
  // sparks (45) and below damage texts (60).
  kBar = 50,
};

// The attack clips begin and end at these rests and BuildUnit places the right hand there, so an
// attack starts and finishes without a jump.
constexpr Vec2 kRightHandRest{0.5f, 0.16f};
constexpr Vec2 kLeftHandRest{-0.5f, 0.16f};
// The melee swing takes the right hand across the front while the blade turns; the draw raises it.
constexpr Vec2 kSwingReach{0.15f, 0.5f};
// Also the place of "posByBullets", so a shot leaves from where the raised hand is.
constexpr Vec2 kDrawReach{0.3f, 0.45f};
constexpr float kAttackLength = 0.5f;
// Both attack clips raise "Attack" at this time. It must stay below kAttackLength so the strike
// comes before "AttackEnd".
constexpr float kStrikeTime = 0.25f;

// Makes a named child with a sprite and returns its renderer; callers reach the child itself
// through Owner().
engine::SpriteRenderer& Part(Object& parent, std::string name, Vec2 at, std::string_view art, int order) {
  return Sprite(Point(parent, std::move(name), at), art, order);
}

// A worn piece over a part: it starts without a sprite and takes the item's when one is equipped.
engine::Ref<engine::SpriteRenderer> Wear(Object& part, std::string name, int order) {
  // The empty id makes Sprite skip the sprite but still set the draw order. As a child of the part
  // at offset zero, the piece follows each move the clips give that part.
  return &Part(part, std::move(name), {0, 0}, "", order);
}

// Clip keys take a Vec3, so the flat position gets z = 0.
Vec3 At(Vec2 p) { return {p.x, p.y, 0}; }

// Idle and walking share one loop: the feet step in turn and the body breathes.
std::shared_ptr<engine::AnimationClip> IdleClip() {
  // The feet run in opposite phase: at 0 the right foot is up, at 0.3 the left. First and last
  // keys match for a seamless loop, and the x of 0.2 on either side repeats where BuildUnit puts
  // the feet, because a key sets the whole position.
  auto clip = std::make_shared<engine::AnimationClip>("Idle", 0.6f, true);
  clip->Key("footL", "localPosition", 0, Vec3{-0.2f, 0, 0})
      .Key("footL", "localPosition", 0.3f, Vec3{-0.2f, 0.1f, 0})
      .Key("footL", "localPosition", 0.6f, Vec3{-0.2f, 0, 0})
      .Key("footR", "localPosition", 0, Vec3{0.2f, 0.1f, 0})
      .Key("footR", "localPosition", 0.3f, Vec3{0.2f, 0, 0})
      .Key("footR", "localPosition", 0.6f, Vec3{0.2f, 0.1f, 0})
      .Key("body", "localScale", 0, Vec3{1, 1, 1})
      .Key("body", "localScale", 0.3f, Vec3{1.03f, 0.98f, 1})
      .Key("body", "localScale", 0.6f, Vec3{1, 1, 1});
  return clip;
}

// One strike half-way and the end at 0.5 s: exactly one hit and one end event per attack.
std::shared_ptr<engine::AnimationClip> SwingClip() {
  // The blade turns 120 degrees, from -50 to 70, on the way to the strike and back again by the
  // end. BuildUnit gives the weapon the same -50 at rest. The clip's name is the key by which the
  // animation sets replace it.
  auto clip = std::make_shared<engine::AnimationClip>("AttackSwing", kAttackLength, false);
  clip->Key("handR", "localPosition", 0, At(kRightHandRest))
      .Key("handR", "localPosition", kStrikeTime, At(kSwingReach))
      .Key("handR", "localPosition", kAttackLength, At(kRightHandRest))
      .Key("handR/weapon", "localRotation", 0, -50.0f)
      .Key("handR/weapon", "localRotation", kStrikeTime, 70.0f)
      .Key("handR/weapon", "localRotation", kAttackLength, -50.0f)
      .Event(kStrikeTime, "Attack")
      .Event(kAttackLength, "AttackEnd");
  return clip;
}

// The ranged counterpart of the swing, with the same length and events, so the attack logic needs
// no separate timing. The hands reach the drawn pose at 0.15 and hold it until 0.35, and the shot
// at 0.25 falls inside that hold.
std::shared_ptr<engine::AnimationClip> ShootClip() {
  auto clip = std::make_shared<engine::AnimationClip>("AttackShoot", kAttackLength, false);
  clip->Key("handR", "localPosition", 0, At(kRightHandRest))
      .Key("handR", "localPosition", 0.15f, At(kDrawReach))
      .Key("handR", "localPosition", 0.35f, At(kDrawReach))
      .Key("handR", "localPosition", kAttackLength, At(kRightHandRest))
      .Key("handR/weapon", "localRotation", 0, 0.0f)
      .Key("handL", "localPosition", 0, At(kLeftHandRest))
      .Key("handL", "localPosition", 0.15f, Vec3{0.05f, 0.3f, 0})
      .Key("handL", "localPosition", 0.35f, Vec3{0.05f, 0.3f, 0})
      .Key("handL", "localPosition", kAttackLength, At(kLeftHandRest))
      .Event(kStrikeTime, "Attack")
      .Event(kAttackLength, "AttackEnd");
  return clip;
}

std::shared_ptr<engine::AnimationClip> DieClip() {
  // The empty path is the "visual" object, so the body shrinks to a fifth of its size while the
  // shadow and health bar, which hang from the root, keep theirs. "DieEnd" comes with the last
  // key, when the shrinking is done.
  auto clip = std::make_shared<engine::AnimationClip>("Die", 0.35f, false);
  clip->Key("", "localScale", 0, Vec3{1, 1, 1})
      .Key("", "localScale", 0.35f, Vec3{0.2f, 0.2f, 1})
      .Event(0.35f, "DieEnd");
  return clip;
}

// Idle by default; any state goes to Attack while attacking and to Die while dying.
std::shared_ptr<const engine::AnimatorController> UnitController() {
  // Built once and shared by the units; what differs between weapons comes from the override sets
  // and not from changes to this controller.
  static const auto controller = [] {
    auto made = std::make_shared<engine::AnimatorController>("Unit");
    made->AddBool("IsIdle", true).AddBool("IsAttacking").AddBool("IsDying");
    // The Attack state holds the clip named "AttackSwing", the name that RegisterAnimationSets
    // replaces.
    made->AddState("Idle", IdleClip()).AddState("Attack", SwingClip()).AddState("Die", DieClip());
    made->AddAnyStateTransition("Die", {{"IsDying", true}});
    // The IsDying condition keeps Attack from taking over a unit that dies in mid-swing with
    // IsAttacking still set.
    made->AddAnyStateTransition("Attack", {{"IsAttacking", true}, {"IsDying", false}});
    made->AddTransition("Attack", "Idle", {{"IsAttacking", false}});
    // Clearing IsDying brings a unit back to Idle, so the same object can be used again after a
    // death.
    made->AddTransition("Die", "Idle", {{"IsDying", false}});
    return std::shared_ptr<const engine::AnimatorController>(made);
  }();
  return controller;
}

// Registers one override for each attack style under the name a weapon carries. "AttackSwing" has
// to match the clip name given in SwingClip. The swing set puts in the same motion again, so a
// melee weapon has a set to name just as a ranged one does.
void RegisterAnimationSets() {
  auto swing = std::make_shared<engine::AnimatorOverride>(std::string(kSwingSet));
  swing->Replace("AttackSwing", SwingClip());
  Games::WeaponAnimationSets::Register(std::string(kSwingSet), swing);
  auto shoot = std::make_shared<engine::AnimatorOverride>(std::string(kShootSet));
  shoot->Replace("AttackSwing", ShootClip());
  Games::WeaponAnimationSets::Register(std::string(kShootSet), shoot);
}

// The weapon a unit holds without an equipped one. Its type selects the id and the animation set
// together, so the motion fits the attack; for melee the callers pass an empty projectile.
std::shared_ptr<Games::SOWeaponEquipData> DefaultWeapon(UnitAttackType type, std::string_view projectile) {
  auto weapon = std::make_shared<Games::SOWeaponEquipData>();
  weapon->Id = type == UnitAttackType::Melee ? "fists" : "sling";
  weapon->SlotType = EquipSlotType::Weapon;
  weapon->UnitAttackType = type;
  weapon->AnimatorOverrideController = type == UnitAttackType::Melee ? kSwingSet : kShootSet;
  weapon->ProjectilePrefab = projectile;
  return weapon;
}

// Makes a particle effect that starts hidden and doesn't play by itself, so a unit can carry
// several and have them turned on when needed. The order of 23 puts it in front of the unit's
// parts.
engine::ParticleSystem& Aura(Object& parent, std::string name, std::string_view sprite, Color tint) {
  Object& holder = Point(parent, std::move(name), {0, 0.1f});
  auto& particles = holder.Add<engine::ParticleSystem>();
  auto& settings = particles.Settings();
  settings.playOnAwake = false;
  settings.rateOverTime = 5;
  // At 5 a second and at most 1 of life, about 5 particles are alive at once, half the cap.
  settings.maxParticles = 10;
  settings.startLifetime = {0.6f, 1};
  settings.startSpeed = {0.2f, 0.5f};
  settings.startSize = {0.3f, 0.45f};
  settings.startColor = {tint, tint};
  settings.shape = engine::EmitShape::Circle;
  settings.radius = 0.4f;
  settings.sprite = engine::render::Sprites::Get(sprite);
  settings.colorOverLifetime = engine::Gradient(Color::White(), Color::White().WithAlpha(0));
  particles.SetSortingOrder(kGloveRight + 1);
  holder.SetActive(false);
  return particles;
}

// A bar over the unit, upright whichever way the unit faces: the back, the trail and the fill.
Games::HealthBar& Bar(Object& root, std::string_view fill) {
  // Attached to the root and not to "visual", so turning the visual leaves the bar alone. At a
  // scale of 0.4 the 2.3 x 0.42 layers come out 0.92 wide and about 0.17 high.
  Object& bar = Point(root, "healthBar", {0, 0.78f});
  bar.GetTransform().SetLocalScale({0.4f, 0.4f, 1});
  auto& healthBar = bar.Add<Games::HealthBar>();
  const Vec2 size{2.3f, 0.42f};
  // The list needs tuples of one type, and the cast makes the first an int like the sums after it.
  // `fill.data()` passes a bare pointer, so `fill` must end in a null character; the callers hand
  // in string literals, and a cut-out view would read past its end.
  for (auto [name, art, order] :
       {std::tuple{"back", "bar_back", static_cast<int>(kBar)},
        std::tuple{"trail", "bar_fill_gold", kBar + 1}, std::tuple{"fill", fill.data(), kBar + 2}}) {
    auto& renderer = Part(bar, name, {0, 0}, art, order);
    renderer.SetDrawMode(engine::SpriteDrawMode::Sliced);
    renderer.SetSize(size);
    // The trail lies between the back and the fill, so it shows where the fill has drawn back. The
    // bar keeps pointers to these two layers, while the back needs none.
    if (std::string_view(name) == "trail") healthBar.fillTransitionRenderer = &renderer;
    if (std::string_view(name) == "fill") healthBar.fillRenderer = &renderer;
  }
  return healthBar;
}

using Look = UnitLook;

// The common recipe for hero and enemies; `Unit` is the character class. Components are added as
// they are needed and then linked by pointer, so a piece must exist before the line that takes its
// address. The team decides two things beyond its id: whether the equipment visuals know the
// character, and which move state is used.
template <typename Unit>
Unit& BuildUnit(Object& root, Games::TeamId team, const Look& look,
                std::shared_ptr<Games::SOWeaponEquipData> weapon, std::string_view barFill) {
  auto& unit = root.Add<Unit>();
  unit.teamId = team;
  auto& agent = root.Add<engine::FollowerAgent>();
  agent.SetRadius(0.35f);
  agent.SetStopDistance(0.1f);
  agent.SetAcceleration(20);
  unit.followerEntity = &agent;
  unit.destinationTarget = &root.Add<Games::FollowerDestinationTarget>();
  unit.destinationTarget->followerEntity = &agent;

  Part(root, "shadow", {0, -0.12f}, "fx_shadow", kShadow);
  // Parts that turn, animate or flash go under this child. The shadow, hit point, bar and auras
  // stay on the root.
  Object& visual = Point(root, "visual", {0, 0});
  unit.visualTransform = &visual;
  auto& wing = Part(visual, "wing", {0, -0.15f}, "", kWing);
  auto& backpack = Part(visual, "backpack", {0, -0.26f}, "", kBackpack);
  auto& footL = Part(visual, "footL", {-0.2f, 0}, look.foot, kFoot);
  auto& footR = Part(visual, "footR", {0.2f, 0}, look.foot, kFoot);
  auto& body = Part(visual, "body", {0, 0}, look.body, kBody);
  auto& handL = Part(visual, "handL", look.leftHand, look.hand, kHandLeft);
  auto& head = Part(visual, "head", {0, 0.06f}, look.head, kHead);
  auto& handR = Part(visual, "handR", kRightHandRest, look.hand, kHandRight);
  auto& held = Part(handR.Owner(), "weapon", {0, 0}, "", kWeapon);
  // The first key of the swing, so the weapon doesn't snap when an attack begins.
  held.Owner().GetTransform().SetLocalRotation(-50);
  Object& muzzle = Point(visual, "posByBullets", kDrawReach);
  unit.posByBullets = &muzzle;
  unit.posByHits = &Point(root, "posByHits", {0, 0.15f});

  auto& visuals = root.Add<Games::UnitEquipVisual>();
  if (team == Games::TeamId::Enemy) visuals.character = &unit;
  // Maps each slot to the renderers that show its item. Gloves and shoes list two, left before
  // right; weapon, backpack and wing are parts in their own right, while the others lie over a
  // body part.
  visuals.slots = {
      {EquipSlotType::Weapon, {&held}},
      {EquipSlotType::Helmet, {Wear(head.Owner(), "helmet", kHelmet)}},
      {EquipSlotType::Armor, {Wear(body.Owner(), "armor", kArmor)}},
      {EquipSlotType::Gloves,
       {Wear(handL.Owner(), "glove", kGloveLeft), Wear(handR.Owner(), "glove", kGloveRight)}},
      {EquipSlotType::Shoe, {Wear(footL.Owner(), "shoe", kShoe), Wear(footR.Owner(), "shoe", kShoe)}},
      {EquipSlotType::Backpack, {&backpack}},
      {EquipSlotType::Wing, {&wing}},
  };
  // The Animator belongs on "visual" because clip paths such as "handR/weapon" start from its
  // object; on the root they would not match.
  auto& animator = visual.Add<engine::Animator>();
  animator.SetController(UnitController());
  visual.Add<Games::UnitAnimationReceiver>();
  auto& weaponEquip = root.Add<Games::UnitWeaponEquip>();
  weaponEquip.animator = &animator;
  // The parameter is moved from here, so `weapon` is empty after this line.
  weaponEquip.weaponDefaultData = std::move(weapon);
  unit.unitWeaponEquip = &weaponEquip;
  auto& setup = root.Add<Games::UnitEquipSetup>();
  setup.equipmentVisual = &visuals;
  setup.unitWeaponEquip = &weaponEquip;
  setup.character = &unit;

  auto& machine = root.Add<Games::BaseCharacterStateMachine>();
  unit.fsm = &machine;
  auto& idle = root.Add<Games::BaseIdleState>();
  // Idle, move and attack may each lead to the other two. Die is in none of the lists, so it isn't
  // reached through them.
  idle.canEnterToStates = {StateID::Move, StateID::Attack};
  // Both branches give a reference to the base class, so the code after it treats them alike;
  // enemies get the wandering variant.
  Games::BaseMoveState& move = team == Games::TeamId::Enemy
                                   ? static_cast<Games::BaseMoveState&>(root.Add<Games::WanderingMoveState>())
                                   : root.Add<Games::BaseMoveState>();
  move.canEnterToStates = {StateID::Attack, StateID::Idle};
  auto& attack = root.Add<Games::BaseNormalAttackState>();
  attack.canEnterToStates = {StateID::Move, StateID::Idle};
  auto& die = root.Add<Games::BaseDieState>();
  // The machine knows just the states listed here, so a new state must be added to this list as
  // well as to the root.
  machine.heroStates = {&die, &attack, &move, &idle};

  unit.healthBar = &Bar(root, barFill);
  auto& flash = root.Add<Games::GetDamageEffect>();
  flash.body = &visual;
  // The flash covers the six bare parts; worn pieces, the held weapon, the backpack and the wing
  // are not in the list.
  flash.renderer = {&body, &head, &handL, &handR, &footL, &footR};
  unit.damageEffect = &flash;
  auto& vfx = root.Add<Games::UnitVfx>();
  // Two auras share the heal sprite and differ in tint; the object names keep them apart.
  vfx.FrostPowerOrbFrostElementalVfx = &Aura(root, "frostVfx", "fx_frost", Color::Hex("#BDEBFF"));
  vfx.SingleHealVfx = &Aura(root, "healVfx", "fx_heal", Color::White());
  vfx.HealChainVfx = &Aura(root, "healChainVfx", "fx_heal", Color::Hex("#B8FFB0"));
  unit.unitVfx = &vfx;
  return unit;
}

const Look kHeroLook{"hero_body", "hero_head", "hero_hand", "hero_foot"};
const Look kGoblinLook{"enemy_goblin_body", "enemy_goblin_head", "enemy_goblin_hand", "enemy_goblin_foot"};
const Look kSkeletonLook{"enemy_skeleton_body", "enemy_skeleton_head", "enemy_skeleton_hand",
                         "enemy_skeleton_foot"};

void BuildHero(Object& root) {
  BuildUnit<Games::PlayerCharacter>(root, Games::TeamId::Player, kHeroLook,
                                    DefaultWeapon(UnitAttackType::Melee, ""), "bar_fill_green");
  auto& stats = root.Add<Games::PlayerStatController>();
  // BuildUnit has just added this component, so the lookup on the same root finds it.
  stats.playerCharacter = root.Get<Games::PlayerCharacter>();
}

}  // namespace

// The projectile id alone decides the attack type: empty means melee, a name such as kArrow means
// ranged. The dungeon's dragons and zombies are built through here too, so a change reaches them
// as well.
void BuildEnemyUnit(Object& root, const UnitLook& look, std::string_view projectile) {
  const UnitAttackType attack = projectile.empty() ? UnitAttackType::Melee : UnitAttackType::Range;
  BuildUnit<Games::EnemyCharacter>(root, Games::TeamId::Enemy, look, DefaultWeapon(attack, projectile),
                                   "bar_fill_red");
  root.Add<Games::UnitSlow>();
}

// Combat effects go first because pet shots carry the poison and the hit spark from them. The
// animation sets are registered before the unit templates, whose default weapons name them.
void RegisterUnitTemplates() {
  RegisterCombatFxTemplates();
  RegisterPetTemplates();
  RegisterAnimationSets();
  engine::Templates::Register(std::string(kHero), BuildHero);
  engine::Templates::Register(std::string(kEnemyMelee),
                              [](Object& root) { BuildEnemyUnit(root, kGoblinLook, ""); });
  engine::Templates::Register(std::string(kEnemyRange),
                              [](Object& root) { BuildEnemyUnit(root, kSkeletonLook, kArrow); });
}

}  // namespace scenes::battle
