/*
 * Exercises the holder that loads configuration tables by class name, against a small content
 * folder written for each test. Loading advances only as the tests tick the world, so they count
 * frames to pin down when the holder reports itself initialized. They cover failing, blank and
 * unregistered rows, a scene change during loading, and the holder kept as a resource. Log lines
 * are compared too, since a failed load shows there and as a null table.
 */
#include "core/addressable_data_holder.h"

#include <fstream>

#include <boost/describe.hpp>

#include "core/config_assets.h"
#include "core/mono_singleton_session.h"
#include "core/resources_singleton.h"
#include "platform/scene/world.h"
#include "tests/core/core_test_fixture.h"

struct SOCritterGameData {
  std::vector<std::string> pets;
  // The default differs from the 2.5 in the test file, so the check on this field shows that the
  // file was read.
  float cooldown = 1;
};
BOOST_DESCRIBE_STRUCT(SOCritterGameData, (), (pets, cooldown))
KX_CONFIG_ASSET(SOCritterGameData);

struct SOShopData {
  int packs = 0;
};
BOOST_DESCRIBE_STRUCT(SOShopData, (), (packs))
KX_CONFIG_ASSET(SOShopData);

struct SOMiningData {
  int rows = 0;
};
BOOST_DESCRIBE_STRUCT(SOMiningData, (), (rows))
KX_CONFIG_ASSET(SOMiningData);

namespace Korvex::Core::tests {
namespace {

using engine::LogKind;
using engine::World;

// A content folder of its own: three tables, the last of which does not read.
class AddressableDataHolderTest : public CoreTest {
 protected:
  // The base fixture goes first, because the content folder is made below its dataHome_. The files
  // must exist before Content is initialized with that folder.
  void SetUp() override {
    CoreTest::SetUp();
    MonoSingletonSession::BeginSession();
    content_ = dataHome_ / "content";
    std::filesystem::create_directories(content_ / "tables");
    std::filesystem::create_directories(content_ / "resources/Data");
    std::ofstream(content_ / "tables/pets.json") << R"({"pets": ["cat", "owl"], "cooldown": 2.5})";
    std::ofstream(content_ / "tables/shop.json") << R"({"packs": 3})";
    // Text where the field is an int, so this table is found but fails to read.
    std::ofstream(content_ / "tables/mining.json") << R"({"rows": "many"})";
    std::ofstream(content_ / "catalog.json") << R"({"assets": {
      "pets": {"kind": "table", "path": "tables/pets.json", "labels": ["Data"]},
      "shop": {"kind": "table", "path": "tables/shop.json", "labels": ["Data"]},
      "mining": {"kind": "table", "path": "tables/mining.json", "labels": ["Data"]}}})";
    engine::Content::Initialize(content_);
    // An empty scene, there for the test that changes scenes in the middle of loading.
    World::RegisterScene("Main", [] {});
  }

  static AddressableDataHolder Holder(std::vector<DataReferenceInfo> rows) {
    AddressableDataHolder holder;
    holder.dataReferenceInfos = std::move(rows);
    return holder;
  }
  // Each tick is one frame of a sixtieth of a second; the latency set by the tests is counted in
  // these frames.
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) World::Tick(1 / 60.f);
  }

  std::filesystem::path content_;
};

TEST_F(AddressableDataHolderTest, InitializedOnceTheLastLoadFinishesWithTheFailingClassAbsent) {
  // With a latency of 3, two frames leave the holder unfinished and the third completes it.
  engine::Content::SetLatencyFrames(3);
  AddressableDataHolder holder = Holder({{"SOCritterGameData", DataReference("pets")},
                                         {"SOShopData", DataReference("shop")},
                                         {"SOMiningData", DataReference("mining")}});
  holder.Initialize();
  holder.Initialize();  // starts nothing more
  Frames(2);
  EXPECT_FALSE(holder.Initialized());
  // The table is null while loading is under way, just as it is after a failed load; Initialized
  // tells the two apart.
  EXPECT_EQ(holder.GetData<SOCritterGameData>(), nullptr);
  Frames(1);
  ASSERT_TRUE(holder.Initialized());

  ASSERT_NE(holder.GetData<SOCritterGameData>(), nullptr);
  EXPECT_EQ(holder.GetData<SOCritterGameData>()->pets, (std::vector<std::string>{"cat", "owl"}));
  EXPECT_EQ(holder.GetData<SOCritterGameData>()->cooldown, 2.5f);
  EXPECT_EQ(holder.GetData<SOShopData>()->packs, 3);
  // The failed table stays null but does not keep the holder from becoming initialized.
  EXPECT_EQ(holder.GetData<SOMiningData>(), nullptr);
  const auto errors = Lines(LogKind::Error);
  // One failure gives two lines: first the reader's, naming file and field, then the holder's,
  // naming the class. A second round of loading would add more.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("tables/mining.json: rows: expected an integer"), std::string::npos) << errors[0];
  EXPECT_EQ(errors[1], "[AddressableDataHolder] Addressable load failed for SOMiningData");
}

TEST_F(AddressableDataHolderTest, AskingBeforeInitializingStartsTheLoading) {
  AddressableDataHolder holder = Holder({{"SOShopData", DataReference("shop")}});
  // The first request returns null but sets the loading going, so one frame later the same call
  // finds the table.
  EXPECT_EQ(holder.GetData<SOShopData>(), nullptr);
  Frames(1);
  ASSERT_NE(holder.GetData<SOShopData>(), nullptr);
  EXPECT_EQ(holder.GetData<SOShopData>()->packs, 3);
}

TEST_F(AddressableDataHolderTest, BlankRowsAreSkippedSilentlyAndTheFirstCheckComesAfterInitializeReturns) {
  // Two ways for a row to be blank: a class name of spaces, and a reference that is not set.
  AddressableDataHolder holder = Holder({{"  ", DataReference("pets")}, {"SOShopData", DataReference()}});
  holder.Initialize();
  // Even with nothing to load, a list that has rows needs one frame before it counts as
  // initialized.
  EXPECT_FALSE(holder.Initialized());
  Frames(1);
  EXPECT_TRUE(holder.Initialized());
  EXPECT_EQ(holder.GetData<SOShopData>(), nullptr);
  EXPECT_TRUE(lines_.empty());

  AddressableDataHolder empty;
  // A holder without rows is initialized at once, with no frame in between.
  empty.Initialize();
  EXPECT_TRUE(empty.Initialized());
}

TEST_F(AddressableDataHolderTest, AClassNobodyRegisteredIsAnInvalidHandle) {
  AddressableDataHolder holder = Holder({{"SOUnknownData", DataReference("pets")}});
  holder.Initialize();
  // The error is already logged when Initialize returns, before any frame; the row then does not
  // block completion.
  EXPECT_EQ(
      Lines(LogKind::Error),
      std::vector<std::string>{"[AddressableDataHolder] Addressable handle is invalid for SOUnknownData"});
  Frames(1);
  EXPECT_TRUE(holder.Initialized());
}

TEST_F(AddressableDataHolderTest, TheHolderStillBecomesInitializedAfterASceneChange) {
  engine::Content::SetLatencyFrames(3);
  AddressableDataHolder holder = Holder({{"SOShopData", DataReference("shop")}});
  holder.Initialize();
  Frames(1);
  // One frame before the change and two after it make up the latency of 3, so the loading neither
  // stopped nor started over with the scene.
  World::LoadSceneNow("Main");
  Frames(2);
  EXPECT_TRUE(holder.Initialized());
  EXPECT_EQ(holder.GetData<SOShopData>()->packs, 3);
}

TEST_F(AddressableDataHolderTest, TheGamesHolderIsAResourceWithItsList) {
  // Switches from the test folder to the repository's own content, so the singleton comes from the
  // real resource.
  engine::Content::Initialize(RepoContentDir());
  AddressableDataHolder* holder = ResourcesSingleton<AddressableDataHolder>::Instance();
  ASSERT_NE(holder, nullptr);
  holder->Initialize();
  // The shipped list loads on later frames.
  for (int i = 0; i < 10 && !holder->Initialized(); ++i) engine::World::Tick(1 / 60.f);
  EXPECT_TRUE(holder->Initialized());

  // This file goes into the test folder and is read straight from its path, independent of the
  // content initialized above. A null dataRef must read as an unset reference, and the
  // unregistered name "X" must not stop the reading.
  std::ofstream(content_ / "resources/Data/Singleton.json")
      << R"({"dataReferenceInfos": [{"typeName": "SOCritterGameData", "dataRef": "pets"}, {"typeName": "X", "dataRef": null}]})";
  const auto read =
      engine::JsonTable::Load<AddressableDataHolder>(content_ / "resources/Data/Singleton.json");
  ASSERT_EQ(read.dataReferenceInfos.size(), 2u);
  EXPECT_EQ(read.dataReferenceInfos[0].dataRef.Id(), "pets");
  EXPECT_FALSE(read.dataReferenceInfos[1].dataRef.IsSet());
}

}  // namespace
}  // namespace Korvex::Core::tests
