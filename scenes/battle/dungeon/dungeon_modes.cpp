/*
 * Builds the dragon and zombie enemies on top of the common enemy unit, and the two dungeon modes
 * that use their own maps. One function template makes both modes, differing in flow type, spawner
 * type, name and map. The map templates have to be registered before the modes are built, or a
 * mode comes out without a field. The modes also take references to the arena's campaign objects,
 * so the arena must exist first.
 */
#include "scenes/battle/dungeon/dungeon_modes.h"

#include <string>

#include "game/battle/dungeon/dungeon_battle_flow.h"
#include "game/battle/dungeon/dungeon_dragon_battle_flow.h"
#include "game/battle/dungeon/dungeon_dragon_spawn.h"
#include "game/battle/dungeon/dungeon_zombie_battle_flow.h"
#include "game/battle/dungeon/dungeon_zombie_spawn.h"
#include "game/battle/scene/main_map.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprites.h"
#include "platform/scene/template.h"
#include "platform/scene/transform.h"
#include "scenes/battle/arena/arena_templates.h"
#include "scenes/battle/units/combat_fx_templates.h"
#include "scenes/battle/units/unit_templates.h"

namespace scenes::battle {

namespace {

using engine::Object;

// The dragon is one long body with a wing on each side; zombies reach forward with their left hand.
const UnitLook kDragonLook{"enemy_dragon_body", "", "", ""};
// The last pair is the left hand's position in the unit's visual, used in place of the usual rest
// beside the body.
const UnitLook kZombieLook{
    "enemy_zombie_body", "enemy_zombie_head", "enemy_zombie_hand", "enemy_zombie_foot", {-0.3f, 0.5f}};
// Behind the body, as worn wings are.
constexpr int kWingOrder = 10;

// Makes a full enemy unit first, then hangs two wings on the "visual" child that BuildUnit
// creates, so they move with the body. An empty projectile makes the dragon a melee unit.
void BuildDragon(Object& root, std::string_view projectile) {
  BuildEnemyUnit(root, kDragonLook, projectile);
  Object* visual = root.Find("visual");
  if (!visual) return;
  for (float side : {1.f, -1.f}) {
    Object& wing = Object::Create(side > 0 ? "wingR" : "wingL", visual);
    wing.GetTransform().SetLocalPosition(engine::Vec2(0.25f * side, 0.25f));
    // A negative x scale mirrors the one wing sprite: side 1 puts it at x = 0.25 as drawn, side -1
    // at x = -0.25 flipped.
    wing.GetTransform().SetLocalScale({side, 1, 1});
    auto& renderer = wing.Add<engine::SpriteRenderer>();
    renderer.SetSprite(engine::render::Sprites::Get("enemy_dragon_wing"));
    renderer.SetSortingOrder(kWingOrder);
  }
}

// Enemies gather in the upper half of an 8.4 x 6 rectangle on a 4 x 4 grid, above the hero, who stands at
// the map's spawn point.
template <typename Flow, typename Spawn>
Object& BuildMode(Object& battle, Object& arena, std::string name, std::string_view map) {
  // The mode is switched off before the map is instantiated under it, so the map and spawner are
  // built beneath an inactive parent.
  Object& mode = Object::Create(std::move(name), &battle);
  mode.SetActive(false);
  Games::MainMap* field = nullptr;
  if (const engine::Template* prefab = engine::Templates::Find(map))
    field = engine::Instantiate(*prefab, &mode).Get<Games::MainMap>();
  Object& spawnObject = Object::Create("DungeonSpawn", &mode);
  spawnObject.GetTransform().SetLocalPosition(engine::Vec2(0, -0.6f));
  auto& spawn = spawnObject.Add<Spawn>();
  spawn.radiusSpawnEnemyMin = 1;
  spawn.spawnRectSize = {8.4f, 6};
  spawn.gridDivisions = {4, 4};
  spawn.playerSpawnRadius = 0.5f;
  // Without a registered map the mode is still built, but its spawner gets no player spawn point
  // from here.
  if (field) spawn.playerSpawnPoint = field->PlayerSpawnPoint;
  auto& flow = mode.Add<Flow>();
  flow.spawn = &spawn;
  // These two belong to the arena and not to the mode; the flow just refers to them.
  flow.campaignField = {arena.Find("MapParent"), arena.Find("LevelGenerator")};
  return mode;
}

}  // namespace

// An empty projectile id gives the melee variant and a named one the ranged variant, so each pair
// shares a look and differs in its weapon.
void RegisterDungeonTemplates() {
  engine::Templates::Register(std::string(kDragonMelee), [](Object& root) { BuildDragon(root, ""); });
  engine::Templates::Register(std::string(kDragonRange), [](Object& root) { BuildDragon(root, kFireball); });
  engine::Templates::Register(std::string(kZombieMelee),
                              [](Object& root) { BuildEnemyUnit(root, kZombieLook, ""); });
  engine::Templates::Register(std::string(kZombieRange),
                              [](Object& root) { BuildEnemyUnit(root, kZombieLook, kBolt); });
}

// Returns references to objects that `battle` already holds as children, dragon first and zombie
// second.
std::vector<engine::Ref<Object>> BuildDungeonModes(Object& battle, Object& arena) {
  return {&BuildMode<Games::DungeonDragonBattleFlow, Games::DungeonDragonSpawn>(
              battle, arena, "DungeonDragonBattleFlow", kDragonLairMap),
          &BuildMode<Games::DungeonZombieBattleFlow, Games::DungeonZombieSpawn>(
              battle, arena, "DungeonZombieBattleFlow", kGraveyardMap)};
}

}  // namespace scenes::battle
