/*
 * Checks how an asynchronous load reports its outcome: callbacks wait for a World tick while a
 * handle is unfinished, and run inside the WhenReady call once it has finished. The fixture writes
 * a small catalog to disk and registers two templates, so the tests don't depend on the game's
 * content. Requests are made first, a frame is run, and then the recorded callbacks and logged
 * errors are compared as whole lists. Component references are followed from instantiation to
 * release, and are also read as plain strings from JSON rows.
 */
#include "core/addressable_load.h"

#include <fstream>

#include <boost/describe.hpp>

#include "core/component_reference.h"
#include "core/config_assets.h"
#include "platform/json/json_table.h"
#include "platform/scene/component.h"
#include "platform/scene/world.h"
#include "tests/core/core_test_fixture.h"

struct SOWingData {
  int tiers = 0;
};
BOOST_DESCRIBE_STRUCT(SOWingData, (), (tiers))
KX_CONFIG_ASSET(SOWingData);

class DemoPopup : public engine::Component {};

namespace Korvex::Core::tests {
namespace {

using engine::Handle;
using engine::LogKind;
using engine::World;

struct PopupRow {
  std::string name;
  ComponentReference<DemoPopup> popupRef;
};
BOOST_DESCRIBE_STRUCT(PopupRow, (), (name, popupRef))

class AddressableLoadTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    content_ = dataHome_ / "content";
    std::filesystem::create_directories(content_);
    // Both catalog entries below point at this one file and differ only in kind, so "art" is
    // refused as a table because of its kind, not its text.
    std::ofstream(content_ / "wings.json") << R"({"tiers": 4})";
    std::ofstream(content_ / "catalog.json") << R"({"assets": {
      "wings": {"kind": "table", "path": "wings.json"}, "art": {"kind": "sprite", "path": "wings.json"}}})";
    engine::Content::Initialize(content_);
    engine::Templates::Register("DemoPopup", [](engine::Object& root) { root.Add<DemoPopup>(); });
    engine::Templates::Register("Crate", [](engine::Object& root) { root.SetName("Crate"); });
  }
  // Loads requested before a tick are finished after it in these tests, so one call is enough
  // between a request and its result.
  static void Frame() { World::Tick(1 / 60.f); }

  std::filesystem::path content_;
};

TEST_F(AddressableLoadTest, DeliversOnCompletionOrAtOnceAndReportsFailures) {
  std::vector<std::string> seen;
  const auto loaded = [&seen](SOWingData& wings) { seen.push_back("loaded " + std::to_string(wings.tiers)); };
  const auto failed = [&seen] { seen.push_back("failed"); };

  const Handle<SOWingData> wings = engine::Content::Load<SOWingData>("wings");
  const Handle<SOWingData> missing = engine::Content::Load<SOWingData>("nothing");
  // No callback is attached to this handle before the frame, so its failure is first reported by
  // the later call on the finished handle.
  const Handle<SOWingData> notATable = engine::Content::Load<SOWingData>("art");
  // True means the outcome is still to come or was a success. The missing asset also gives true
  // here, as its failure is only known after the frame; a finished failure or an invalid handle
  // gives false.
  EXPECT_TRUE(AddressableLoad::WhenReady<SOWingData>(wings, loaded, "Tag", "wings", failed));
  EXPECT_TRUE(AddressableLoad::WhenReady<SOWingData>(missing, loaded, "Tag", "missing", failed));
  EXPECT_TRUE(seen.empty());
  Frame();
  EXPECT_EQ(seen, (std::vector<std::string>{"loaded 4", "failed"}));
  EXPECT_EQ(Lines(LogKind::Error), std::vector<std::string>{"[Tag] Addressable load failed for missing"});

  // A finished handle answers at once, with the result of its load.
  seen.clear();
  // The comparisons below match complete lists, so the error logged in the first half has to go.
  lines_.clear();
  EXPECT_TRUE(AddressableLoad::WhenReady<SOWingData>(wings, loaded, "Tag"));
  EXPECT_FALSE(AddressableLoad::WhenReady<SOWingData>(notATable, loaded, "Tag", {}, failed));
  // A default handle belongs to no load. It gets its own error text, and the failure callback
  // still runs, which is the second "failed" below; the empty success callback is not needed on
  // this path.
  EXPECT_FALSE(AddressableLoad::WhenReady<SOWingData>(Handle<SOWingData>(), {}, "Tag", {}, failed));
  EXPECT_EQ(seen, (std::vector<std::string>{"loaded 4", "failed", "failed"}));
  EXPECT_EQ(Lines(LogKind::Error), (std::vector<std::string>{"[Tag] Addressable load failed",
                                                             "[Tag] Addressable handle is invalid"}));
  EXPECT_EQ(notATable.Error(), "'art' is a sprite, not a table");
  EXPECT_EQ(AddressableLoad::FormatContext(""), "");
}

TEST_F(AddressableLoadTest, InstancesYieldTheirComponentOrFailWithoutIt) {
  engine::Object& holder = engine::Object::Create("PopupHolder");
  const ComponentReference<DemoPopup> popup("DemoPopup");
  const ComponentReference<DemoPopup> crate("Crate");
  // The callback finds the holder again through the instance's parent. The Crate instance gets no
  // parent and so starts as a root of the scene.
  Handle<DemoPopup> shown = popup.InstantiateAsync(&holder);
  Handle<DemoPopup> broken = crate.InstantiateAsync();
  const Handle<engine::Template> tmpl = popup.LoadAssetAsync();
  std::vector<std::string> seen;
  AddressableLoad::WhenReady<DemoPopup>(
      shown, [&seen](DemoPopup& p) { seen.push_back(p.Owner().Parent()->Name()); }, "UIPopup", "DemoPopup");
  AddressableLoad::WhenReady<DemoPopup>(
      broken, [&seen](DemoPopup&) { seen.push_back("no"); }, "UIPopup", "DemoPopup");
  Frame();

  EXPECT_EQ(seen, std::vector<std::string>{"PopupHolder"});
  EXPECT_EQ(Lines(LogKind::Error),
            std::vector<std::string>{"[UIPopup] Addressable load failed for DemoPopup"});
  EXPECT_EQ(broken.Error(), "Object Crate does not have component DemoPopup");
  EXPECT_TRUE(tmpl.Succeeded());
  EXPECT_EQ(tmpl.Result()->id, "DemoPopup");
  EXPECT_TRUE(ComponentReference<DemoPopup>::ValidateAsset(&shown.Result()->Owner()));
  Frame();  // the broken instance is destroyed at the end of its frame
  // Only the holder is left: the popup hangs below it and is not a root, and the Crate instance is
  // gone.
  EXPECT_EQ(World::ActiveScene().Roots().size(), 1u);

  // A destroyed instance is no longer usable, and releasing destroys it.
  ComponentReference<DemoPopup>::ReleaseInstance(shown);
  // The handle is dead before the next tick, while the child list is checked only after one, since
  // destruction takes effect at the end of a frame.
  EXPECT_FALSE(shown.IsValid());
  Frame();
  EXPECT_TRUE(holder.Children().empty());
  Handle<DemoPopup> second = popup.InstantiateAsync(&holder);
  Frame();
  // The copy is never released. The object is destroyed directly instead, and IsUsable must still
  // notice that the component behind the handle is gone.
  const Handle<DemoPopup> kept = second;
  second.Result()->Owner().Destroy();
  Frame();
  EXPECT_FALSE(AddressableLoad::IsUsable(kept));
}

TEST_F(AddressableLoadTest, ReferencesAreIdentifiersInTables) {
  const auto row = engine::JsonTable::Parse<PopupRow>(R"({"name": "Daily", "popupRef": "DemoPopup"})", "row");
  EXPECT_EQ(row.popupRef.Id(), "DemoPopup");
  // Null leaves the reference unset, and the absent name is accepted too. A number, as in the next
  // line, throws instead of becoming an identifier.
  EXPECT_FALSE(engine::JsonTable::Parse<PopupRow>(R"({"popupRef": null})", "row").popupRef.IsSet());
  EXPECT_THROW(engine::JsonTable::Parse<PopupRow>(R"({"popupRef": 3})", "row"), engine::JsonError);
  // An unset reference gives an invalid handle at once, not a load that fails a frame later.
  EXPECT_FALSE(ComponentReference<DemoPopup>().InstantiateAsync().IsValid());
}

}  // namespace
}  // namespace Korvex::Core::tests
