/*
 * Checks how the three singleton kinds find, create, keep and replace their instance. The
 * component kind works on live scene objects: Instance looks for an active one or makes its own, a
 * later duplicate removes itself, and a session call separates one run from the next. Destruction
 * shows only after a world tick, so the tests tick before they count objects. The plain kind must
 * survive a throwing constructor, and the resource kind must search again after finding nothing.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "core/mono_singleton.h"
#include "core/resources_singleton.h"
#include "core/singleton.h"
#include "platform/content/content.h"
#include "platform/scene/world.h"

using namespace Korvex::Core;
using engine::Object;
using engine::World;

namespace Testing {
class Manager : public MonoSingleton<Manager> {
 public:
  // Shows how often the derived set-up ran, on duplicates as well as on the kept instance.
  int ownSetUps = 0;

 protected:
  void Awake() override {
    MonoSingleton<Manager>::Awake();
    ++ownSetUps;
  }
};

// Its set-up reads Instance while Instance holds the lock.
class SelfReader : public MonoSingleton<SelfReader> {
 public:
  SelfReader* seen = nullptr;

 protected:
  void Awake() override {
    // The base set-up comes first, so that the Instance call on the next line already gets this
    // object although the outer Instance call has not returned.
    MonoSingleton<SelfReader>::Awake();
    seen = Instance();
  }
};

class Keeper : public MonoSingleton<Keeper> {
 public:
  bool IsPersistent() const override { return true; }
};

struct Model {
  static inline int made = 0;
  static inline bool fail = false;
  Model() {
    // The throw comes before the increment, so made counts only constructions that finished.
    if (fail) throw std::runtime_error("not now");
    ++made;
  }
};

struct Holder {
  std::string name;
};
}  // namespace Testing

using Testing::Manager;

namespace {
constexpr float kFrame = 1 / 60.f;

class SingletonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::RegisterScene("Other", [] {});
    // Starts a new run for each test, so an instance remembered from the previous test or a quit
    // state left by it does not carry over.
    MonoSingletonSession::BeginSession();
  }
};
}  // namespace

TEST_F(SingletonTest, InstanceMakesOneNamedObjectAndKeepsIt) {
  EXPECT_FALSE(Manager::IsInitialized());
  Manager* first = Manager::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Owner().Name(), "Testing.Manager (Singleton)");
  EXPECT_EQ(Manager::Instance(), first);
  EXPECT_TRUE(Manager::IsInitialized());
  EXPECT_EQ(World::ObjectCount(), 1u);
  EXPECT_EQ(first->ownSetUps, 1);
}

TEST_F(SingletonTest, AnInstanceOnAnInactiveObjectIsNotFound) {
  Object& hidden = Object::Create("hidden");
  // Deactivated before the component is added, so the component is on an inactive object from the
  // start.
  hidden.SetActive(false);
  Manager& asleep = hidden.Add<Manager>();
  Manager* made = Manager::Instance();
  EXPECT_NE(made, &asleep);
  EXPECT_EQ(made->Owner().Name(), "Testing.Manager (Singleton)");
}

TEST_F(SingletonTest, AnActiveSceneInstanceIsFoundAndALaterOneDestroysItself) {
  Object& placed = Object::Create("placed");
  Manager& first = placed.Add<Manager>();
  Object& again = Object::Create("again");
  Manager& duplicate = again.Add<Manager>();
  EXPECT_EQ(Manager::Instance(), &first);
  EXPECT_EQ(duplicate.ownSetUps, 1);  // its own set-up still ran
  // The duplicate's object goes away during this tick, leaving only the first one to be counted.
  World::Tick(kFrame);
  EXPECT_EQ(World::ObjectCount(), 1u);
  EXPECT_EQ(Manager::Instance(), &first);
}

TEST_F(SingletonTest, ADestroyedInstanceIsReplaced) {
  Manager* first = Manager::Instance();
  first->Owner().Destroy();
  World::Tick(kFrame);
  EXPECT_FALSE(Manager::IsInitialized());
  Manager* second = Manager::Instance();
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(Manager::IsInitialized());
  EXPECT_EQ(World::ObjectCount(), 1u);
}

TEST_F(SingletonTest, ANewRunForgetsTheEarlierInstance) {
  // Held through Ref rather than a raw pointer, so that the test can ask after the tick whether
  // the object still exists.
  engine::Ref<Manager> first = Manager::Instance();
  MonoSingletonSession::BeginSession();
  EXPECT_TRUE(Manager::IsInitialized());  // no run check here
  // A component created now registers itself instead of destroying itself as a duplicate.
  engine::Ref<Manager> fresh = &Object::Create("fresh").Add<Manager>();
  World::Tick(kFrame);
  // Both objects outlive the tick. The new run changes which one Instance returns, but it does not
  // destroy the earlier one.
  EXPECT_TRUE(first);
  ASSERT_TRUE(fresh);
  EXPECT_EQ(Manager::Instance(), fresh.Get());
}

TEST_F(SingletonTest, NothingIsFoundOrMadeWhileQuitting) {
  World::NotifyQuit();
  EXPECT_TRUE(MonoSingletonSession::IsQuitting());
  EXPECT_EQ(Manager::Instance(), nullptr);
  EXPECT_EQ(World::ObjectCount(), 0u);
  // A new session also ends the quitting state, which would otherwise keep Instance returning
  // null.
  MonoSingletonSession::BeginSession();
  EXPECT_FALSE(MonoSingletonSession::IsQuitting());
}

TEST_F(SingletonTest, SetUpMayReadInstanceUnderTheLock) {
  Testing::SelfReader* made = Testing::SelfReader::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->seen, made);
  EXPECT_EQ(World::ObjectCount(), 1u);
}

TEST_F(SingletonTest, PersistenceMovesOnlyARootObject) {
  Testing::Keeper* keeper = Testing::Keeper::Instance();
  World::LoadSceneNow("Other");
  EXPECT_EQ(Testing::Keeper::Instance(), keeper);

  // A child is never moved, so it goes with its scene.
  World::DestroyAll();
  Object& parent = Object::Create("parent");
  Testing::Keeper& child = Object::Create("child", &parent).Add<Testing::Keeper>();
  EXPECT_EQ(Testing::Keeper::Instance(), &child);
  World::LoadSceneNow("Other");
  EXPECT_FALSE(Testing::Keeper::IsInitialized());
}

// The first call throws, and the second must construct again instead of staying failed. The
// counter is static, so the expected 1 holds only while no other test in this program builds a
// Model.
TEST(PlainSingleton, MadeOnceAndRetriedAfterAFailedConstructor) {
  Testing::Model::fail = true;
  EXPECT_THROW(Singleton<Testing::Model>::Instance(), std::runtime_error);
  Testing::Model::fail = false;
  Testing::Model& model = Singleton<Testing::Model>::Instance();
  EXPECT_EQ(&Singleton<Testing::Model>::Instance(), &model);
  EXPECT_EQ(Testing::Model::made, 1);
}

TEST(ResourcesSingletonTest, FallsBackToTheSecondPathAndSearchesAgainAfterNothing) {
  namespace fs = std::filesystem;
  // The process id keeps test programs that run at the same time out of each other's directory.
  fs::path dir = fs::temp_directory_path() / ("bb-core-res-" + std::to_string(::getpid()));
  fs::create_directories(dir / "resources" / "Data");
  engine::Content::Initialize(dir);
  // The loader ignores the file's contents and stores the entry's id, so the name tells which path
  // was found.
  engine::Content::RegisterLoader<Testing::Holder>(
      [](const engine::AssetEntry& e, std::string&) -> std::shared_ptr<Testing::Holder> {
        return std::make_shared<Testing::Holder>(Testing::Holder{e.id});
      });
  EXPECT_EQ(ResourcesSingleton<Testing::Holder>::Instance(), nullptr);

  // The temporary stream closes at the end of this statement, so the file is complete before the
  // next lookup. The null result above must not have been remembered.
  std::ofstream(dir / "resources" / "Data" / "Singleton.json") << "{}";
  Testing::Holder* holder = ResourcesSingleton<Testing::Holder>::Instance();
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->name, "Data/Singleton");
  EXPECT_EQ(ResourcesSingleton<Testing::Holder>::Instance(), holder);
  fs::remove_all(dir);
}
