/*
 * Runs single pieces of the battle scene on small hand-built objects: the stage fade, the map
 * doors, the loot orb, the pooled unit holders and the navigation obstacles. Time passes only
 * through explicit world ticks, so each test decides how far an animation has come before it reads
 * the result. The doors are driven by dispatched game signals, the other pieces by direct calls.
 * The fixture begins a new session before each test and destroys all objects after it.
 */
#include <gtest/gtest.h>

#include "core/kx_pool.h"
#include "core/mono_singleton_session.h"
#include "game/battle/scene/battle_setup.h"
#include "game/battle/scene/loading_battle.h"
#include "game/battle/scene/loot_drop.h"
#include "game/battle/scene/main_map.h"
#include "game/battle/scene/nav_obstacle.h"
#include "game/data/signals/game_signal.h"
#include "platform/navigation/nav_grid.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/template.h"
#include "platform/scene/world.h"

namespace Games {
namespace {

using engine::Object;
using engine::Vec2;
using engine::Vec3;

// 1/64 is exact in binary, so the time summed in Frames does not drift and 0.5 s is exactly 32
// ticks.
constexpr float kStep = 1 / 64.f;

class BattleScenePieces : public ::testing::Test {
 protected:
  void SetUp() override { Korvex::Core::MonoSingletonSession::BeginSession(); }
  void TearDown() override { engine::World::DestroyAll(); }
  static void Frames(float seconds) {
    // A partial frame counts as a whole one: 0.55 s runs 36 ticks, or 0.5625 s.
    for (float t = 0; t < seconds; t += kStep) engine::World::Tick(kStep);
  }
};

// The fade's start and length are clamped: 0.3 starts at 0.5, 0.2 s lasts 1 s; a second call restarts it.
TEST_F(BattleScenePieces, TheStageFadeIsClampedAndRestarts) {
  Object& field = Object::Create("Fade");
  auto& sprite = field.Add<engine::SpriteRenderer>();
  auto& loading = field.Add<LoadingBattle>();
  loading.loadingSprite = &sprite;
  loading.loadingDuration = 0.2f;
  loading.fadeFrom = 0.3f;
  loading.Loading();
  EXPECT_FLOAT_EQ(sprite.GetColor().a, 0.5f);
  Frames(0.5f);
  // Halfway through the clamped 1 s the alpha has dropped from 0.5 to 0.25. With the 0.2 s set
  // above, the fade would already be over.
  EXPECT_NEAR(sprite.GetColor().a, 0.25f, 0.02f);
  loading.Loading();
  EXPECT_FLOAT_EQ(sprite.GetColor().a, 0.5f);
  Frames(1.05f);
  EXPECT_FLOAT_EQ(sprite.GetColor().a, 0);
}

// A won wave slides the doors 2 units apart over 1 s and then reports them open; every stage start puts
// them back at once, closed, and blocks the gateway again.
TEST_F(BattleScenePieces, DoorsOpenOnAWinAndCloseAtEveryStageStart) {
  const engine::Template& mapTemplate = engine::Templates::Register("DoorMap", [](Object& root) {
    auto& map = root.Add<MainMap>();
    Object& left = Object::Create("MainDoor_1", &root);
    left.GetTransform().SetLocalPosition(Vec3(-0.1f, 4, 0));
    Object& right = Object::Create("MainDoor_2", &root);
    right.GetTransform().SetLocalPosition(Vec3(0.1f, 4, 0));
    map.MainDoor_1 = &left;
    map.MainDoor_2 = &right;
    map.gateBlock = &Object::Create("gateBlock", &root);
  });
  MainMap& map = *engine::Instantiate(mapTemplate).Get<MainMap>();
  Object& left = *map.MainDoor_1;
  Object& right = *map.MainDoor_2;

  // The map is not called directly; it has to react to the signal by itself.
  GameSignal::Mode::OnLevelWin.Dispatch(0);
  Frames(0.5f);
  EXPECT_FALSE(map.IsOpen);
  // Only the range between start and end is checked, so the test does not depend on the easing of
  // the slide.
  EXPECT_LT(left.GetTransform().LocalPosition().x, -0.1f);
  EXPECT_GT(left.GetTransform().LocalPosition().x, -2.1f);
  Frames(0.55f);
  // The two waits add up to 68 ticks, or 1.0625 s, just past the 1 s slide. Each door has then
  // moved 2 units outward, from 0.1 to 2.1 on its side.
  EXPECT_TRUE(map.IsOpen);
  EXPECT_FALSE(map.gateBlock->ActiveSelf());
  EXPECT_FLOAT_EQ(left.GetTransform().LocalPosition().x, -2.1f);
  EXPECT_FLOAT_EQ(right.GetTransform().LocalPosition().x, 2.1f);

  GameSignal::Mode::OnLevelWin.Dispatch(0);
  // Stops partway through a new opening, so that the stage start has a running animation to
  // cancel.
  Frames(0.3f);
  GameSignal::Mode::OnStartBattle.Dispatch(0, 1);
  // Checked without a tick in between, because the reset must take effect within the dispatch
  // itself.
  EXPECT_FALSE(map.IsOpen);
  EXPECT_TRUE(map.gateBlock->ActiveSelf());
  EXPECT_FLOAT_EQ(left.GetTransform().LocalPosition().x, -0.1f);
  // Longer than the whole slide, so an animation that survived the reset would have finished and
  // set IsOpen by now.
  Frames(1.2f);
  EXPECT_FALSE(map.IsOpen) << "the interrupted opening must not finish";
  EXPECT_FLOAT_EQ(right.GetTransform().LocalPosition().x, 0.1f);
}

// An orb still dropping neither moves nor arrives; cut short it is pulled at 10 units a second and
// arrives within 0.2 of the hero.
TEST_F(BattleScenePieces, AnOrbIsPulledOnlyOnceItLanded) {
  Object& holder = Object::Create("orb");
  auto& orb = holder.Add<LootDrop>();
  orb.PlayDrop(Vec3(0, 0, 0), 0.05f);
  EXPECT_FLOAT_EQ(holder.GetTransform().Position().y, 0.35f);
  // The target is only 0.05 away, well within the arrival distance, so the refusal can only come
  // from the unfinished drop.
  EXPECT_FALSE(orb.NearedTarget(Vec2(0, 0.3f)));
  EXPECT_FLOAT_EQ(holder.GetTransform().Position().y, 0.35f);

  orb.ClearDropTween();
  engine::World::Tick(0.1f);
  EXPECT_FALSE(orb.NearedTarget(Vec2(3, 0.35f)));
  // NearedTarget also moves the orb: at 10 units a second a tick of 0.1 s takes it from x 0 to 1.
  // The target has the orb's height, so the pull is purely horizontal.
  EXPECT_NEAR(holder.GetTransform().Position().x, 1, 0.001f);
  // A further 0.19 s adds 1.9 and brings the orb to x 2.9, which leaves 0.1 and counts as arrived.
  engine::World::Tick(0.19f);
  EXPECT_TRUE(orb.NearedTarget(Vec2(3, 0.35f)));
  EXPECT_EQ(holder.GetTransform().Position().z, 0);

  Object& other = Object::Create("landing");
  auto& landing = other.Add<LootDrop>();
  landing.PlayDrop(Vec3(1, 1, 0), 0);
  Frames(0.4f);
  EXPECT_TRUE(landing.IsDropComplete());
  // The finished drop ends at the height passed to PlayDrop, not at the raised start.
  EXPECT_NEAR(other.GetTransform().Position().y, 1, 0.001f);
}

// Clearing a holder returns every pooled child; the holders are cleared together between stages.
TEST_F(BattleScenePieces, ClearingAHolderEmptiesIt) {
  const engine::Template& unit = engine::Templates::Register("PooledUnit", [](Object&) {});
  Object& setupObject = Object::Create("BattleSetup");
  auto& setup = setupObject.Add<BattleSetup>();
  Object& enemies = Object::Create("EnemyHolder", &setupObject);
  Object& orbs = Object::Create("LootExpHolder", &setupObject);
  setup.EnemyHolder = &enemies;
  setup.LootExpHolder = &orbs;
  // Several children matter here: a loop that advanced its index while children left the holder
  // would skip some of them.
  for (int i = 0; i < 5; ++i) Korvex::Core::KXPool::Spawn(&unit, &enemies);
  Korvex::Core::KXPool::Spawn(&unit, &orbs);
  ASSERT_EQ(enemies.ChildCount(), 5u);
  setup.CleanAllUnitHolder();
  EXPECT_EQ(enemies.ChildCount(), 0u);
  EXPECT_EQ(orbs.ChildCount(), 0u);
  // A null holder is accepted; the call only has to return.
  BattleSetup::ClearHolder(nullptr);
}

// An obstacle blocks the grid while enabled and follows its object when moved.
TEST_F(BattleScenePieces, ObstaclesBlockTheGridWhileEnabled) {
  Object& arena = Object::Create("Arena");
  auto& grid = arena.Add<engine::NavGrid>();
  grid.SetArea({-5, -5, 10, 10}, 0.5f);
  Object& rock = Object::Create("rock", &arena);
  auto& obstacle = rock.Add<NavObstacle>();
  obstacle.size = {1, 1};
  // Read without a tick or a scan after the obstacle was added and sized, so the grid must already
  // know about it.
  EXPECT_FALSE(grid.IsWalkable({0, 0}));
  rock.GetTransform().SetPosition(Vec3(3, 3, 0));
  // A moved obstacle is given one frame to update its place; then the old cell must be free and
  // the new one blocked.
  engine::World::Tick(kStep);
  EXPECT_TRUE(grid.IsWalkable({0, 0}));
  EXPECT_FALSE(grid.IsWalkable({3, 3}));
  rock.SetActive(false);
  // Deactivating the object frees the cell without another frame.
  EXPECT_TRUE(grid.IsWalkable({3, 3}));
}

}  // namespace
}  // namespace Games
