// The fixture of the equipment, forge and inventory tests: a content folder of the test's own whose tables
// the configuration-asset holder loads (with the shipped storage settings), a stat display table, and the
// saves of the test's own data folder.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "core/addressable_data_holder.h"
#include "core/mono_singleton_session.h"
#include "core/resources_singleton.h"
#include "platform/content/content.h"
#include "platform/scene/world.h"
#include "tests/core/core_test_fixture.h"

namespace Games::tests {

// Hp, Atk and AttackSpeed are main stats; the crit stats are sub-stats; DamageMultiplier is a percentage;
// MoveSpeed has no row.
inline constexpr const char* kStatDisplayTable = R"({"EnumStatData": {"datas": [
  {"Type": "Hp", "DisplayName": "HP"},
  {"Type": "Atk", "DisplayName": "ATK"},
  {"Type": "AttackSpeed", "DisplayName": "Speed", "IsPercent": true},
  {"Type": "CritChance", "DisplayName": " Crit", "IsPercent": true, "IsSub": true},
  {"Type": "CritDamage", "DisplayName": " Crit Dmg", "IsPercent": true, "IsSub": true},
  {"Type": "LifeSteal", "DisplayName": " Lifesteal", "IsSub": true}]}})";

class EquipmentContentTest : public Korvex::Core::tests::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    Korvex::Core::MonoSingletonSession::BeginSession();
  }

  // Writes the tables (class name to JSON text), lists them in the holder and loads them all.
  void LoadTables(const std::map<std::string, std::string>& tables) {
    const std::filesystem::path content = dataHome_ / "content";
    std::filesystem::create_directories(content / "resources/Data");
    std::filesystem::create_directories(content / "settings");
    std::filesystem::copy_file(Korvex::Core::tests::RepoContentDir() / "settings/storage.json",
                               content / "settings/storage.json",
                               std::filesystem::copy_options::overwrite_existing);
    std::string catalog = R"({"assets": {)";
    std::string holder = R"({"dataReferenceInfos": [)";
    bool first = true;
    for (const auto& [name, json] : tables) {
      std::ofstream(content / (name + ".json")) << json;
      catalog +=
          (first ? "" : ",") + ("\"" + name + "\": {\"kind\": \"table\", \"path\": \"" + name + ".json\"}");
      holder += (first ? "" : ",") + ("{\"typeName\": \"" + name + "\", \"dataRef\": \"" + name + "\"}");
      first = false;
    }
    std::ofstream(content / "catalog.json") << catalog + "}}";
    std::ofstream(content / "resources/Data/Singletons.json") << holder + "]}";
    engine::Content::Initialize(content);
    Korvex::Core::ResourcesSingleton<Korvex::Core::AddressableDataHolder>::Instance()->Initialize();
    Frames(3);
  }

  static void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::World::Tick(1 / 60.f);
  }
};

}  // namespace Games::tests
