// Tests over tuning tables: the shipped content, or tables a test writes itself, with a storage of the
// test's own and the configuration-asset holder loaded before the test goes on.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "core/addressable_data_holder.h"
#include "core/mono_singleton_session.h"
#include "core/resources_singleton.h"
#include "platform/scene/world.h"
#include "tests/core/core_test_fixture.h"

namespace Games::tests {

class TableTest : public Korvex::Core::tests::CoreTest {
 protected:
  // Waits until the holder has loaded every table it lists.
  void LoadHolder() {
    Korvex::Core::MonoSingletonSession::BeginSession();
    auto* holder = Korvex::Core::ResourcesSingleton<Korvex::Core::AddressableDataHolder>::Instance();
    ASSERT_NE(holder, nullptr);
    holder->Initialize();
    for (int frame = 0; frame < 600 && !holder->Initialized(); ++frame) engine::World::Tick(1 / 60.f);
    ASSERT_TRUE(holder->Initialized());
  }

  // A content folder holding only `tables` (class name to JSON text) and the storage settings.
  void LoadTables(const std::map<std::string, std::string>& tables) {
    const std::filesystem::path content = dataHome_ / "content";
    std::filesystem::create_directories(content / "resources/Data");
    std::filesystem::copy(
        Korvex::Core::tests::RepoContentDir() / "settings", content / "settings",
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
    std::string assets, references;
    for (const auto& [typeName, json] : tables) {
      std::ofstream(content / (typeName + ".json")) << json;
      assets += (assets.empty() ? "" : ",") + ("\"" + typeName + "\": {\"kind\": \"table\", \"path\": \"" +
                                               typeName + ".json\", \"labels\": [\"Data\"]}");
      references += (references.empty() ? "" : ",") +
                    ("{\"typeName\": \"" + typeName + "\", \"dataRef\": \"" + typeName + "\"}");
    }
    std::ofstream(content / "catalog.json") << "{\"assets\": {" << assets << "}}";
    std::ofstream(content / "resources/Data/Singletons.json")
        << "{\"dataReferenceInfos\": [" << references << "]}";
    engine::Content::Initialize(content);
    LoadHolder();
  }
};

// The shipped content, loaded before the test body runs.
class ShippedContentTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    LoadHolder();
  }
};

}  // namespace Games::tests
