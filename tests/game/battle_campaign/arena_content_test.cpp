/*
 * Checks on real navigation grids that fighters can get where they need to go. The first test
 * combines each listed map with each obstacle layout, rescans the grid and asks for the nearest
 * reachable point to every walkable cell and to the exit. The second sets two units on either side
 * of one obstacle and follows the path planned from one to the other. Both build live scene
 * objects, which the fixture destroys after each test.
 */
#include <string>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "core/kx_pool.h"
#include "core/mono_singleton_session.h"
#include "game/battle/scene/level_generator.h"
#include "game/battle/scene/main_map.h"
#include "game/battle/scene/nav_obstacle.h"
#include "game/battle/units/enemy_character.h"
#include "platform/navigation/follower_agent.h"
#include "platform/navigation/nav_grid.h"
#include "platform/scene/template.h"
#include "platform/scene/world.h"
#include "scenes/battle/arena/arena_templates.h"

namespace Games {
namespace {

using engine::Object;
using engine::Vec2;

class ArenaContent : public ::testing::Test {
 protected:
  void SetUp() override {
    Korvex::Core::MonoSingletonSession::BeginSession();
    // The templates must be registered before the arena is built and before the maps are looked up
    // by id.
    scenes::battle::RegisterArenaTemplates();
  }
  void TearDown() override { engine::World::DestroyAll(); }
};

// Every map with every obstacle layout leaves the whole field one walkable region: from the hero's spawn
// point every walkable cell can be reached, and with the doors open so can the exit point, which stays
// out of reach while they are shut.
TEST_F(ArenaContent, NoLayoutSealsOffARegionAndTheGateOpensTheWayOut) {
  Object& root = Object::Create("Main");
  Object& arena = scenes::battle::BuildBattleArena(root);
  engine::NavGrid& grid = *arena.Get<engine::NavGrid>();
  auto& generator = *arena.Find("LevelGenerator")->Get<LevelGenerator>();
  ASSERT_GE(generator.lstGeneratedObstacles.size(), 3u);
  int maps = 0;
  for (const char* id : {"MainMap_Meadow", "MainMap_Desert", "MainMap_Graveyard", "MainMap_Snow"}) {
    ++maps;
    MainMap* map = Korvex::Core::KXPool::Spawn<MainMap>(engine::Templates::Find(id), arena.Find("MapParent"));
    ASSERT_NE(map, nullptr) << id;
    for (const engine::Template* layout : generator.lstGeneratedObstacles) {
      // The layout is spawned under the generator, where it is expected to be child 0; the
      // clean-up at the end of the loop relies on that.
      Korvex::Core::KXPool::Spawn<GeneratedObstacle>(layout, &generator.Owner());
      engine::World::Tick(1 / 60.f);
      // The grid is read only after a frame and a new scan, so that the answers belong to the
      // current map and layout.
      grid.Scan();
      const Vec2 spawn(map->PlayerSpawnPoint->GetTransform().Position());
      ASSERT_TRUE(grid.IsWalkable(spawn)) << id << " " << layout->id;
      int walkable = 0;
      for (int column = 0; column < grid.Columns(); ++column)
        for (int row = 0; row < grid.Rows(); ++row) {
          if (!grid.IsWalkableCell(column, row)) continue;
          ++walkable;
          // Centre of the cell: the area's lowest corner plus index and a half times the cell
          // size. With cells of 0.2, column 0 is centred 0.1 in from the edge.
          const Vec2 cell = grid.Area().Min() + (Vec2(column, row) + 0.5f) * grid.CellSize();
          const auto reached = grid.NearestReachable(spawn, cell);
          // The query returns the closest point that can be reached from the spawn. If it lies a
          // full cell or more from this centre, the cell is cut off.
          ASSERT_TRUE(reached && glm::length(*reached - cell) < grid.CellSize())
              << id << " " << layout->id << " seals off (" << cell.x << ", " << cell.y << ")";
        }
      // Without this, a grid with hardly any walkable cells would pass the loop above without
      // proving much.
      EXPECT_GT(walkable, grid.Columns() * grid.Rows() / 2);
      const Vec2 out(map->OutMapPoint->GetTransform().Position());
      const auto shut = grid.NearestReachable(spawn, out);
      ASSERT_TRUE(shut);
      // With the gate shut the nearest reachable point must stay more than 0.5 from the exit; with
      // it open it must come within 0.3. The gap between the limits keeps the two states clearly
      // apart.
      EXPECT_GT(glm::length(*shut - out), 0.5f) << id << ": the shut gate lets units out";
      map->gateBlock->SetActive(false);
      // Hiding the gate changes the scene, so the grid is scanned again before the exit is
      // queried.
      grid.Scan();
      const auto open = grid.NearestReachable(spawn, out);
      ASSERT_TRUE(open);
      EXPECT_LT(glm::length(*open - out), 0.3f) << id << ": the open gate does not lead out";
      // The same map serves the next layout, so the gate is shut again and this layout goes back
      // to the pool before the loop continues.
      map->gateBlock->SetActive(true);
      Korvex::Core::KXPool::DeSpawn(generator.Owner().Child(0));
    }
    Korvex::Core::KXPool::DeSpawn(&map->Owner());
  }
  EXPECT_GE(maps, 3);
}

// Two fighters on either side of an obstacle, each out of the other's reach: the point each would walk to
// lies inside the obstacle, so each walks round to the other instead of stopping at the obstacle's edge.
TEST_F(ArenaContent, FightersSplitByAnObstacleStillWalkToEachOther) {
  Object& arena = Object::Create("Arena");
  auto& grid = arena.Add<engine::NavGrid>();
  grid.SetArea({-5, -4, 10, 8}, 0.2f);
  Object& rock = Object::Create("rock", &arena);
  // The rock, of radius 0.45, lies almost on the line between the units, which stand about 1.15
  // apart with a reach of 0.9. The point 0.9 from the right unit on that line is near (1.09,
  // -0.59), about 0.31 from the rock's centre and so inside it.
  rock.GetTransform().SetPosition(engine::Vec3(1.4f, -0.6f, 0));
  rock.Add<NavObstacle>().radius = 0.45f;
  const std::vector<BaseStat> stats = {{CharacterStatType::Hp, 50, 50},
                                       {CharacterStatType::MeleeRange, 0.9f, 0.9f}};
  const auto unit = [&](const char* name, engine::Vec3 at) -> BaseCharacter& {
    Object& o = Object::Create(name);
    auto& agent = o.Add<engine::FollowerAgent>();
    agent.SetRadius(0.35f);
    agent.SetStopDistance(0.1f);
    auto& character = o.Add<EnemyCharacter>();
    character.followerEntity = &agent;
    character.WarpTo(at);
    character.OnCreate(stats);
    return character;
  };
  BaseCharacter& left = unit("left", {0.85f, -0.57f, 0});
  BaseCharacter& right = unit("right", {1.99f, -0.68f, 0});
  left.SetTarget(&right);
  // The setup is only meaningful if the left unit has to walk before it can attack.
  ASSERT_FALSE(left.IsEnoughRangeToAttack());
  const engine::Vec2 goal(left.GetAttackApproachDestination());
  // The chosen destination has to be free ground, not the blocked point on the straight line.
  ASSERT_TRUE(grid.IsWalkable(goal));
  std::vector<engine::Vec2> path;
  ASSERT_TRUE(grid.FindPath(engine::Vec2(left.Position()), goal, path));
  // Measures from the last path point to the other unit rather than to the goal, because what
  // matters is that the walk ends within the reach of 0.9.
  EXPECT_LT(glm::length(path.back() - engine::Vec2(right.Position())), 0.9f)
      << "the walk must end within reach of the other fighter";
}

}  // namespace
}  // namespace Games
