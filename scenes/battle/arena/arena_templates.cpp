#include "scenes/battle/arena/arena_templates.h"

#include <string>
#include <vector>

#include "game/battle/effects/pooled_effect.h"
#include "game/battle/scene/battle_setup.h"
#include "game/battle/scene/generated_obstacle.h"
#include "game/battle/scene/level_generator.h"
#include "game/battle/scene/loading_battle.h"
#include "game/battle/scene/loot_drop.h"
#include "game/battle/scene/main_map.h"
#include "game/battle/scene/nav_obstacle.h"
#include "platform/navigation/nav_grid.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprites.h"
#include "platform/scene/template.h"

namespace scenes::battle {

namespace {

using engine::Object;
using engine::Vec2;
using engine::Vec3;
using Games::NavObstacle;

// Draw order on the field: ground, then obstacles and doors, the units (10 to 30), orbs over them, the fade
// on top.
constexpr int kGroundOrder = -100;
constexpr int kObstacleOrder = -10;
constexpr int kDoorOrder = -5;
constexpr int kOrbOrder = 35;
constexpr int kFadeOrder = 100;

// The map art is 10.8 x 14.4; its top edge sits just above the field, so the walls and the gateway show.
constexpr float kMapTop = kFieldTop;
constexpr float kMapHeight = 14.4f;
// The top wall of every map: 1.5 units high, with a 4-unit gateway in the middle.
constexpr float kWallBottom = kMapTop - 1.5f;
constexpr float kGateHalf = 2;
constexpr float kDoorY = kMapTop - 0.75f;
// Units stand with their middle on the grid: the blocks reach this far below the wall's face, so that no
// body overlaps the wall.
constexpr float kBodySkin = 0.35f;

Object& Point(Object& parent, std::string name, Vec2 at) {
  Object& point = Object::Create(std::move(name), &parent);
  point.GetTransform().SetLocalPosition(at);
  return point;
}

engine::SpriteRenderer& Sprite(Object& object, std::string_view id, int order) {
  auto& renderer = object.Add<engine::SpriteRenderer>();
  renderer.SetSprite(engine::render::Sprites::Get(id));
  renderer.SetSortingOrder(order);
  return renderer;
}

NavObstacle& Block(Object& parent, std::string name, engine::Rect area) {
  Object& block = Point(parent, std::move(name), area.Center());
  auto& obstacle = block.Add<NavObstacle>();
  obstacle.size = {area.width, area.height};
  return obstacle;
}

// A map: its ground, the two walls either side of the gateway, the gate doors with the block that stands
// in the gateway while they are shut, the exit point beyond the gateway and the hero's spawn point.
void BuildMainMap(Object& root, std::string_view ground) {
  auto& map = root.Add<Games::MainMap>();
  Sprite(Point(root, "ground", {0, kMapTop - kMapHeight / 2}), ground, kGroundOrder);
  const float wallWidth = kFieldWidth / 2 - kGateHalf;
  Block(root, "wallLeft", {-kFieldWidth / 2, kWallBottom - kBodySkin, wallWidth, 1.6f + kBodySkin});
  Block(root, "wallRight", {kGateHalf, kWallBottom - kBodySkin, wallWidth, 1.6f + kBodySkin});
  Object& left = Point(root, "MainDoor_1", {0, kDoorY});
  Sprite(left, "door_gate_left", kDoorOrder);
  Object& right = Point(root, "MainDoor_2", {0, kDoorY});
  Sprite(right, "door_gate_right", kDoorOrder);
  map.MainDoor_1 = &left;
  map.MainDoor_2 = &right;
  // From the doors up past the field's edge, so nothing stands in the gateway while they are shut.
  map.gateBlock =
      &Block(root, "gateBlock",
             {-kGateHalf, kWallBottom - kBodySkin, 2 * kGateHalf, kMapTop - kWallBottom + kBodySkin + 0.2f})
           .Owner();
  map.OutMapPoint = &Point(root, "OutMapPoint", {0, kMapTop - 0.3f});
  map.PlayerSpawnPoint = &Point(root, "PlayerSpawnPoint", {0, kFieldBottom + 0.7f});
}

// An obstacle layout: rocks, bushes or stones of the map's kind at the given points. The points are at
// least 1.6 apart and clear of the walls and the hero's spawn point, so no region is ever sealed off.
void BuildObstacleLayout(Object& root, const std::vector<Vec2>& points) {
  auto& layout = root.Add<Games::GeneratedObstacle>();
  int index = 0;
  for (Vec2 at : points) {
    Object& obstacle = Point(root, "obstacle" + std::to_string(index++), at);
    layout.ObstacleViews.push_back(&Sprite(obstacle, "obstacle_rock", kObstacleOrder));
    // The art stands on its pivot and rises above it: the block sits a little up, round the art's middle.
    Point(obstacle, "block", {0, 0.12f}).Add<NavObstacle>().radius = 0.5f;
  }
}

const std::vector<std::vector<Vec2>>& ObstacleLayouts() {
  static const std::vector<std::vector<Vec2>> layouts = {
      {{-2.6f, 0.6f}, {2.6f, 0.6f}},
      {{-3, -0.6f}, {0, 1.3f}, {3, -0.6f}},
      {{-1.8f, -0.7f}, {1.8f, -0.7f}, {-3.4f, 1.7f}, {3.4f, 1.7f}},
      {{-3.2f, 0.1f}, {-1, 1.6f}, {1.4f, -0.5f}, {3.4f, 1.4f}},
      {{0, 0.2f}, {-3.6f, -0.8f}, {3.6f, -0.8f}},
  };
  return layouts;
}

struct MapArt {
  const char* id;
  const char* ground;
};
constexpr MapArt kMaps[] = {{"MainMap_Meadow", "map_meadow"},
                            {"MainMap_Desert", "map_desert"},
                            {"MainMap_Graveyard", "map_graveyard"},
                            {"MainMap_Snow", "map_snow"},
                            {kDragonLairMap.data(), "map_dragon_lair"}};

// A soft puff left where a unit fell; it stays behind when the unit leaves the field.
void BuildDeadUnit(Object& root) {
  root.Add<Games::PooledEffect>().lifeTime = 0.7f;
  auto& particles = root.Add<engine::ParticleSystem>();
  auto& settings = particles.Settings();
  settings.looping = false;
  settings.duration = 0.3f;
  settings.rateOverTime = 0;
  settings.bursts = {{0, 6}};
  settings.maxParticles = 8;
  settings.startLifetime = {0.35f, 0.55f};
  settings.startSpeed = {0.4f, 1.2f};
  settings.startSize = {0.45f, 0.8f};
  settings.shape = engine::EmitShape::Point;
  settings.sprite = engine::render::Sprites::Get("fx_death_puff");
  settings.sizeOverLifetime = engine::Curve(0.6f, 1.2f);
  settings.colorOverLifetime = engine::Gradient(engine::Color::White(), engine::Color::White().WithAlpha(0));
  particles.SetSortingOrder(kOrbOrder - 1);
}

std::string LayoutId(size_t index) { return "ObstacleLayout_" + std::to_string(index + 1); }

}  // namespace

void RegisterArenaTemplates() {
  for (const MapArt& art : kMaps)
    engine::Templates::Register(art.id, [ground = art.ground](Object& root) { BuildMainMap(root, ground); });
  for (size_t i = 0; i < ObstacleLayouts().size(); ++i)
    engine::Templates::Register(LayoutId(i),
                                [i](Object& root) { BuildObstacleLayout(root, ObstacleLayouts()[i]); });
  engine::Templates::Register(std::string(kDeadUnit), BuildDeadUnit);
  engine::Templates::Register(std::string(kLootOrb), [](Object& root) {
    root.Add<Games::LootDrop>();
    Sprite(root, "fx_loot_orb", kOrbOrder);
  });
}

std::vector<std::string> MapGroundSprites() {
  std::vector<std::string> grounds;
  for (const MapArt& art : kMaps) grounds.emplace_back(art.ground);
  return grounds;
}

Object& BuildBattleArena(Object& parent) {
  Object& arena = Object::Create("BattleArena", &parent);
  auto& grid = arena.Add<engine::NavGrid>();
  // Half a body in from the sides, so that no unit stands half off the screen.
  grid.SetArea(
      {-kFieldWidth / 2 + 0.55f, kFieldBottom + 0.15f, kFieldWidth - 1.1f, kFieldTop - kFieldBottom - 0.15f},
      0.2f);

  // The whole portrait screen at 100 pixels a unit: the field's bottom edge meets the inventory's top
  // (1090 canvas units up the 1920) and its top the top bar's foot.
  Object& camera = Point(arena, "BattleCamera", {0, kFieldBottom - 1.3f});
  auto& view = camera.Add<engine::Camera>();
  view.SetSize(9.6f);
  view.SetBackground(engine::Color::Hex("#1E2240"));

  Point(arena, "MapParent", {0, 0});
  auto& generator = Point(arena, "LevelGenerator", {0, 0}).Add<Games::LevelGenerator>();
  for (size_t i = 0; i < ObstacleLayouts().size(); ++i)
    generator.lstGeneratedObstacles.push_back(engine::Templates::Find(LayoutId(i)));

  Object& fade = Point(arena, "LoadingBattle", {0, (kFieldBottom + kFieldTop) / 2});
  auto& fadeSprite = fade.Add<engine::SpriteRenderer>();
  fadeSprite.SetSprite(engine::render::Sprites::White());
  fadeSprite.SetSortingOrder(kFadeOrder);
  fadeSprite.SetSize({kFieldWidth, kFieldTop - kFieldBottom});
  fadeSprite.SetColor(engine::Color::Hex("#1E2240").WithAlpha(0));
  auto& loading = fade.Add<Games::LoadingBattle>();
  loading.loadingSprite = &fadeSprite;
  loading.loadingDuration = 1;
  loading.fadeFrom = 0.8f;

  Object& setupObject = Point(arena, "BattleSetup", {0, 0});
  auto& setup = setupObject.Add<Games::BattleSetup>();
  setup.EnemyHolder = &Point(setupObject, "EnemyHolder", {0, 0});
  setup.PlayerHolder = &Point(setupObject, "PlayerHolder", {0, 0});
  setup.LootExpHolder = &Point(setupObject, "LootExpHolder", {0, 0});
  setup.VfxHolder = &Point(setupObject, "VfxHolder", {0, 0});
  setup.ProjectileHolder = &Point(setupObject, "ProjectileHolder", {0, 0});
  setup.PetHolder = &Point(setupObject, "PetHolder", {0, 0});
  setup.LootExpPrefab = engine::Templates::Find(kLootOrb);
  setup.DeadUnitPrefab = engine::Templates::Find(kDeadUnit);
  // The hero before gear: a few hits take a first-wave enemy, and it outlasts a first wave unhurt by much.
  using Games::CharacterStatType;
  setup.BaseStatPlayerInfo.stats = {{CharacterStatType::Hp, 300, 300},
                                    {CharacterStatType::Atk, 20, 20},
                                    {CharacterStatType::MeleeRange, 0.9f, 0.9f},
                                    {CharacterStatType::RangedRange, 4.5f, 4.5f},
                                    {CharacterStatType::AttackSpeed, 1.2f, 1.2f},
                                    {CharacterStatType::MoveSpeed, 2.2f, 2.2f}};
  return arena;
}

}  // namespace scenes::battle
