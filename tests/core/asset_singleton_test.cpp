/*
 * Checks that a config table is reached through its static Instance() only after a data holder has
 * loaded it. Singletons.json maps a type name to a catalog id, and the catalog maps that id to a
 * file. The first Instance() call returns null but sets the loading off, and after two ticks the
 * same call gives the table.
 */
#include <filesystem>
#include <fstream>

#include <boost/describe.hpp>

#include "core/config_assets.h"
#include "core/mono_singleton_session.h"
#include "core/scriptable_object_singleton.h"
#include "platform/scene/world.h"
#include "tests/core/core_test_fixture.h"

struct SORarityTable : Korvex::Core::ScriptableObjectSingleton<SORarityTable> {
  int levels = 0;
};
BOOST_DESCRIBE_STRUCT(SORarityTable, (), (levels))
KX_CONFIG_ASSET(SORarityTable);

// Registered as a config asset like the table above but not named in Singletons.json, so its
// Instance() stays null even after the holder has loaded.
struct SOUnlistedTable : Korvex::Core::ScriptableObjectSingleton<SOUnlistedTable> {
  int rows = 0;
};
BOOST_DESCRIBE_STRUCT(SOUnlistedTable, (), (rows))
KX_CONFIG_ASSET(SOUnlistedTable);

namespace Korvex::Core::tests {
namespace {

class AssetSingletonTest : public CoreTest {};

TEST_F(AssetSingletonTest, FoundOnceTheHolderHasLoadedIt) {
  std::filesystem::path content = dataHome_ / "content";
  std::filesystem::create_directories(content / "resources/Data");
  std::ofstream(content / "rarity.json") << R"({"levels": 12})";
  std::ofstream(content / "catalog.json")
      << R"({"assets": {"rarity": {"kind": "table", "path": "rarity.json", "labels": ["Data"]}}})";
  // typeName has to match the C++ type and dataRef the catalog id; a mismatch in either breaks the
  // chain to rarity.json.
  std::ofstream(content / "resources/Data/Singletons.json")
      << R"({"dataReferenceInfos": [{"typeName": "SORarityTable", "dataRef": "rarity"}]})";
  engine::Content::Initialize(content);
  MonoSingletonSession::BeginSession();

  EXPECT_EQ(SORarityTable::Instance(), nullptr);  // starts the holder's loading
  engine::World::Tick(1 / 60.f);
  engine::World::Tick(1 / 60.f);
  SORarityTable* table = SORarityTable::Instance();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->levels, 12);
  // Repeated calls give the same object, so callers share one table.
  EXPECT_EQ(SORarityTable::Instance(), table);
  EXPECT_EQ(SOUnlistedTable::Instance(), nullptr);
}

TEST_F(AssetSingletonTest, NothingWithoutAHolder) {
  engine::Content::Initialize(dataHome_ / "empty");
  EXPECT_EQ(SORarityTable::Instance(), nullptr);
}

}  // namespace
}  // namespace Korvex::Core::tests
