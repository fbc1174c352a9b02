#include <gtest/gtest.h>

#include "core/kx_pool.h"
#include "platform/scene/world.h"
#include "tests/core/logged_lines.h"

using namespace Korvex::Core;
using engine::Object;
using engine::Vec2;
using engine::Vec3;
using engine::World;

namespace {
constexpr float kFrame = 0.25f;

class Counter : public engine::Component, public IPoolable {
 public:
  int spawns = 0;
  int despawns = 0;
  bool activeAtSpawn = false;
  bool activeAtDespawn = false;
  void OnSpawn() override {
    ++spawns;
    activeAtSpawn = Owner().ActiveInHierarchy();
  }
  void OnDespawn() override {
    ++despawns;
    activeAtDespawn = Owner().ActiveInHierarchy();
  }
};

class PoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MonoSingletonSession::BeginSession();
    orb = &engine::Templates::Register("Orb", [](Object& root) {
      root.Add<Counter>();
      root.GetTransform().SetLocalPosition(Vec3(3, 4, 0));
      root.GetTransform().SetLocalRotation(30);
      root.GetTransform().SetLocalScale(2);
      Object& glow = Object::Create("glow", &root);
      glow.Add<Counter>();
      glow.SetActive(false);  // inactive parts hear of spawns too
    });
    card = &engine::Templates::RegisterUI("Card", [](Object& root) {
      root.Rect()->SetAnchoredPosition({50, 60});
    });
  }

  static Counter& Root(Object* clone) { return *clone->Get<Counter>(); }
  static Counter& Glow(Object* clone) { return *clone->Find("glow")->Get<Counter>(); }

  const engine::Template* orb = nullptr;
  const engine::Template* card = nullptr;
};
}  // namespace

TEST_F(PoolTest, AGivenBackCloneIsHandedOutAgainWithItsScaleRestored) {
  Object* clone = KXPool::Spawn(orb);
  ASSERT_NE(clone, nullptr);
  EXPECT_TRUE(Root(clone).activeAtSpawn);
  clone->GetTransform().SetLocalScale(5);

  KXPool::DeSpawn(clone);
  EXPECT_FALSE(clone->ActiveSelf());
  EXPECT_TRUE(Root(clone).activeAtDespawn);
  EXPECT_EQ(clone->Parent()->Name(), "Orb_Pool");
  EXPECT_EQ(clone->Parent()->Parent()->Name(), "Korvex.Core.KXPoolers (Singleton)");

  EXPECT_EQ(KXPool::Spawn(orb), clone);
  EXPECT_TRUE(clone->ActiveSelf());
  EXPECT_EQ(clone->GetTransform().LocalScale(), Vec3(2, 2, 2));
  EXPECT_EQ(Root(clone).spawns, 2);
  EXPECT_EQ(Root(clone).despawns, 1);
  EXPECT_EQ(Glow(clone).spawns, 2);
}

TEST_F(PoolTest, GivingBackTwicePushesOnceAndAStrangerIsOnlyDeactivated) {
  Object* clone = &KXPool::Spawn<Counter>(orb)->Owner();
  KXPool::DeSpawn(clone);
  KXPool::DeSpawn(clone);
  EXPECT_EQ(Root(clone).despawns, 1);
  EXPECT_EQ(KXPool::Spawn(orb), clone);
  EXPECT_NE(KXPool::Spawn(orb), clone);

  Object& stranger = Object::Create("stranger");
  KXPool::DeSpawn(&stranger);
  EXPECT_FALSE(stranger.ActiveSelf());
  EXPECT_EQ(stranger.Parent(), nullptr);
}

TEST_F(PoolTest, PlacementUnderAParentAndWithoutOne) {
  Object& parent = Object::Create("parent");
  parent.GetTransform().SetPosition(Vec3(100, 0, 0));
  Object* clone = KXPool::Spawn(orb, &parent);
  EXPECT_EQ(clone->Parent(), &parent);
  EXPECT_EQ(clone->GetTransform().LocalPosition(), Vec3(0, 0, 0));
  EXPECT_EQ(clone->GetTransform().LocalRotation(), 0);

  // Without a parent a reused clone stays where it was left under the holder.
  clone->GetTransform().SetPosition(Vec3(7, 8, 0));
  KXPool::DeSpawn(clone);
  EXPECT_EQ(KXPool::Spawn(orb), clone);
  EXPECT_EQ(clone->GetTransform().Position(), Vec3(7, 8, 0));

  // A canvas element gets its anchored position reset.
  Object& canvas = Object::CreateUI("canvas");
  Object* ui = KXPool::Spawn(card, &canvas);
  EXPECT_EQ(ui->Rect()->AnchoredPosition(), Vec2(0, 0));
}

TEST_F(PoolTest, APosedSpawnEndsAtThePoseWhateverTheFlag) {
  Object& parent = Object::Create("parent");
  parent.GetTransform().SetPosition(Vec3(100, 0, 0));
  for (bool stays : {false, true}) {
    Object* clone = KXPool::Spawn(orb, Vec3(10, 20, 0), 45, &parent, stays);
    EXPECT_EQ(clone->Parent(), &parent);
    EXPECT_EQ(clone->GetTransform().Position(), Vec3(10, 20, 0));
    EXPECT_FLOAT_EQ(clone->GetTransform().Rotation(), 45);
    KXPool::DeSpawn(clone);
  }
}

TEST_F(PoolTest, ADelayedGiveBackHoldsTheCloneNotTheUse) {
  Object* clone = KXPool::Spawn(orb);
  KXPool::DeSpawn(clone, 2);
  for (int i = 0; i < 4; ++i) World::Tick(kFrame);  // 1 s
  KXPool::DeSpawn(clone);
  EXPECT_EQ(KXPool::Spawn(orb), clone);
  for (int i = 0; i < 3; ++i) World::Tick(kFrame);
  EXPECT_TRUE(clone->ActiveSelf());
  World::Tick(kFrame);  // 2 s
  EXPECT_FALSE(clone->ActiveSelf());

  for (float delay : {0.f, -1.f}) {
    Object* now = KXPool::Spawn(orb);
    KXPool::DeSpawn(now, delay);
    EXPECT_FALSE(now->ActiveSelf());
  }
}

TEST_F(PoolTest, DeSpawnAllFreesEveryCloneAndTheFirstMadeComesNext) {
  Object* a = KXPool::Spawn(orb);
  Object* b = KXPool::Spawn(orb);
  Object* c = KXPool::Spawn(orb);
  KXPool::DeSpawnAll(orb);
  for (Object* o : {a, b, c}) EXPECT_FALSE(o->ActiveSelf());
  EXPECT_EQ(KXPool::Spawn(orb), a);
}

TEST_F(PoolTest, PrewarmMakesFreeClonesAhead) {
  KXPool::Prewarm(orb, 0);
  Object& pooler = KXPoolers::Instance()->Owner();
  EXPECT_EQ(pooler.ChildCount(), 0u);

  KXPool::Prewarm(orb, 3);
  Object* holder = pooler.Find("Orb_Pool");
  ASSERT_NE(holder, nullptr);
  ASSERT_EQ(holder->ChildCount(), 3u);
  for (Object* o : holder->Children()) {
    EXPECT_FALSE(o->ActiveSelf());
    EXPECT_EQ(Root(o).spawns, 0);
  }
  Object* third = holder->Child(2);
  Object* spawned = KXPool::Spawn(orb);
  EXPECT_EQ(spawned, third);
  EXPECT_EQ(Root(spawned).spawns, 1);
  EXPECT_EQ(Root(spawned).despawns, 0);
}

TEST_F(PoolTest, DestroyedClonesAreForgottenWhenASceneUnloads) {
  Object* kept = KXPool::Spawn(orb);
  Object* lost = KXPool::Spawn(orb);
  KXPool::DeSpawn(kept);
  lost->Destroy();
  World::Tick(kFrame);
  KXPoolers* poolers = KXPoolers::Instance();
  EXPECT_EQ(poolers->CloneCount(), 2u);
  World::SceneUnloaded().Dispatch("Battle");
  EXPECT_EQ(poolers->CloneCount(), 1u);
  EXPECT_EQ(KXPool::Spawn(orb), kept);

  // A pool whose holder and members are all gone is dropped.
  poolers->Owner().Find("Orb_Pool")->Destroy();
  kept->Destroy();
  World::Tick(kFrame);
  poolers->Prune();
  EXPECT_EQ(poolers->PoolCount(), 0u);
}

TEST_F(PoolTest, MissingTemplatesAndQuitting) {
  LoggedLines log;
  EXPECT_EQ(KXPool::Spawn(nullptr), nullptr);
  EXPECT_EQ(KXPool::Spawn(nullptr, Vec3(0, 0, 0), 0), nullptr);
  EXPECT_EQ(KXPool::Spawn<Counter>(nullptr), nullptr);
  KXPool::Prewarm(nullptr, 2);
  EXPECT_EQ(log.Of(engine::LogKind::Error),
            (std::vector<std::string>{"[KXPool] Attempting to spawn a null prefab.",
                                      "[KXPool] Attempting to spawn a null prefab."}));
  KXPoolers::Instance()->Prewarm(nullptr, 2);
  EXPECT_EQ(log.Of(engine::LogKind::Error).back(), "[KXPool] Prewarm called with a null prefab.");

  World::DestroyAll();
  World::NotifyQuit();
  EXPECT_EQ(KXPool::Spawn(orb), nullptr);
  EXPECT_EQ(World::ObjectCount(), 0u);
}
