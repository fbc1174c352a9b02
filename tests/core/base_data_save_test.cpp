/*
 * Checks how a saved record is created, stored, loaded again and upgraded, with record classes
 * declared here. Create() looks for stored text under the record's key. Without a usable one it
 * runs InitDefault; otherwise it fills the members, runs Migrate if the stored version is older,
 * and runs InitHasKey. The result is stored again in both cases. The tests plant stored text, call
 * Create(), and compare the call counters, the logged lines and the text written.
 */
#include "core/base_data_save.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <boost/describe.hpp>

#include "platform/json/json_table.h"
#include "tests/core/core_test_fixture.h"

// Stored by name, as in "tool":"Drill". Renaming an enumerator therefore makes older records hold
// an unknown name, and the member then keeps its constructed value.
enum class MiningTool { Pickaxe, Drill, GoldPickaxe };
BOOST_DESCRIBE_ENUM(MiningTool, Pickaxe, Drill, GoldPickaxe)

struct MiningCell {
  int depth = 0;
  float hardness = 1;
};
BOOST_DESCRIBE_STRUCT(MiningCell, (), (depth, hardness))

// A record as the game writes one, in the global namespace like most of the game's records.
class MiningDataSave : public Korvex::Core::BaseDataSave<MiningDataSave> {
 public:
  int64_t gold = 0;
  float speed = 1;
  MiningTool tool = MiningTool::Pickaxe;
  std::string nickname;
  std::vector<MiningCell> cells;
  bool opened = false;

  // Calls seen, not stored.
  int initDefaults = 0;
  int initHasKeys = 0;
  std::vector<int> migratedFrom;
  // Static because Create() builds the record itself, so a test has no object on which to set the
  // flag beforehand.
  static inline bool failMigrations = false;

  // Replaces the default key, which is the simple class name, as PlayerTrialData below shows.
  std::string Key() const override { return "pl_mining_data"; }

 protected:
  void InitDefault() override {
    ++initDefaults;
    gold = 9007199254740993;  // 2^53 + 1, which a double cannot hold
    // These values test the number format: a whole float is written as 150.0, and 0.1f below as
    // 0.1 without the digits of its binary value.
    speed = 150;
    tool = MiningTool::Drill;
    nickname = "Bé";
    cells = {{3, 0.1f}};
  }
  void InitHasKey() override {
    ++initHasKeys;
    opened = true;
  }
  void Migrate(int fromVersion) override {
    migratedFrom.push_back(fromVersion);
    if (failMigrations) throw std::runtime_error("old layout");
  }

  // The members are written in this order, after the type and the version. The counters are left
  // out, so they start from zero in each record that is loaded.
  KX_DATA_SAVE(MiningDataSave, gold, speed, tool, nickname, cells, opened)
};

namespace Games::Scripts::Model {
class PlayerTrialData : public Korvex::Core::BaseDataSave<PlayerTrialData> {
 public:
  int CurrentLevel = 0;
  int CurrentWave = 0;

 protected:
  void InitDefault() override {}
  void InitHasKey() override {}

  KX_DATA_SAVE(PlayerTrialData, CurrentLevel, CurrentWave)
};
}  // namespace Games::Scripts::Model

namespace Korvex::Core::tests {
namespace {

using engine::LogKind;

// The text starts with the three-byte UTF-8 byte order mark. It is part of the encrypted bytes but
// not of what EncryptUtils::Decrypt returns, so a later test compares from the fourth byte on.
constexpr std::string_view kFirstRecord =
    "\xEF\xBB\xBF{\"$type\":\"MiningDataSave\",\"dataVersion\":1,\"gold\":9007199254740993,\"speed\":150.0,"
    "\"tool\":\"Drill\",\"nickname\":\"Bé\",\"cells\":[{\"depth\":3,\"hardness\":0.1}],\"opened\":false}";

struct StorageSettings {
  std::string key;
  std::string iv;
};
BOOST_DESCRIBE_STRUCT(StorageSettings, (), (key, iv))

std::string Hex(std::string_view bytes) {
  std::string out;
  char digits[3];
  // Unsigned, because a negative char would be widened with its sign and print as ffffff.. instead
  // of two digits. The letter "A" becomes "41".
  for (unsigned char c : bytes) {
    std::snprintf(digits, sizeof digits, "%02x", c);
    out += digits;
  }
  return out;
}

class BaseDataSaveTest : public CoreTest {
 protected:
  // The stored value decrypted by the openssl command with the storage settings.
  std::string DecryptWithOpenssl(std::string_view stored) {
    const auto settings =
        engine::JsonTable::Load<StorageSettings>(RepoContentDir() / "settings/storage.json");
    const auto in = dataHome_ / "stored.b64";
    const auto out = dataHome_ / "plain.bin";
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // openssl reads it.
    std::ofstream(in) << stored;
    // openssl takes the key and the vector in hexadecimal. -a reads base64, and -A accepts it as a
    // single line, which is how the value is stored.
    const std::string command = "openssl enc -d -aes-256-cbc -a -A -K " + Hex(settings.key) + " -iv " +
                                Hex(settings.iv) + " -in " + in.string() + " -out " + out.string();
    // An ASSERT cannot be used here, since it returns without a value and this function returns a
    // string.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream plain(out, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(plain), std::istreambuf_iterator<char>());
  }
};

TEST_F(BaseDataSaveTest, FirstStartStoresTheDefaultsInTheDocumentedBytes) {
  const MiningDataSave record = MiningDataSave::Create();
  EXPECT_EQ(record.initDefaults, 1);
  EXPECT_EQ(record.initHasKeys, 0);
  EXPECT_EQ(record.dataVersion, 1);
  EXPECT_EQ(DecryptWithOpenssl(Stored("pl_mining_data")), kFirstRecord);
}

TEST_F(BaseDataSaveTest, TheTypeNamesTheClassWithItsNamespaceUnderTheSimpleNameAsKey) {
  auto progress = Games::Scripts::Model::PlayerTrialData::Create();
  progress.CurrentWave = 2;
  progress.Save();
  EXPECT_EQ(EncryptUtils::Decrypt(Stored("PlayerTrialData")),
            "{\"$type\":\"Games.Scripts.Model.PlayerTrialData\",\"dataVersion\":1,\"CurrentLevel\":0,"
            "\"CurrentWave\":2}");
}

TEST_F(BaseDataSaveTest, ALaterStartLoadsAdjustsAndStoresTheRecordAgain) {
  MiningDataSave first = MiningDataSave::Create();
  first.gold = -3;
  first.Save();

  const MiningDataSave second = MiningDataSave::Create();
  // The counters belong to this object alone: no defaults were filled in, and InitHasKey ran once
  // during this load.
  EXPECT_EQ(second.initDefaults, 0);
  EXPECT_EQ(second.initHasKeys, 1);
  EXPECT_TRUE(second.migratedFrom.empty());
  EXPECT_EQ(second.gold, -3);
  EXPECT_EQ(second.cells[0].hardness, 0.1f);
  // What InitHasKey changed is stored at once.
  EXPECT_TRUE(LocalStorageUtils::GetObject<MiningDataSave>("pl_mining_data")->opened);
}

TEST_F(BaseDataSaveTest, OlderLayoutsMigrateOnceAndNewerOnesStay) {
  struct Case {
    const char* stored;
    std::vector<int> migratedFrom;
    int version;
  };
  // A record without a version counts as version 0 and is raised to 1. Version 5 is above the
  // current one, so it is neither migrated nor lowered.
  const Case cases[] = {
      {R"({"gold":4})", {0}, 1},  // stored before dataVersion existed
      {R"({"dataVersion":0,"gold":4})", {0}, 1},
      {R"({"dataVersion":5,"gold":4})", {}, 5},  // a newer layout is used unchanged
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    StorePlain("pl_mining_data", c.stored);
    const MiningDataSave record = MiningDataSave::Create();
    EXPECT_EQ(record.migratedFrom, c.migratedFrom);
    EXPECT_EQ(record.dataVersion, c.version);
    EXPECT_EQ(record.gold, 4);
    // The raised version has to reach the storage; otherwise the next start would migrate the same
    // record again.
    EXPECT_EQ(LocalStorageUtils::GetObject<MiningDataSave>("pl_mining_data")->dataVersion, c.version);
  }
}

TEST_F(BaseDataSaveTest, AFailingMigrationIsLoggedAndTheRecordMarkedCurrent) {
  MiningDataSave::failMigrations = true;
  StorePlain("pl_mining_data", R"({"dataVersion":0,"gold":4})");
  const MiningDataSave record = MiningDataSave::Create();
  // The exception does not leave Create(). The loaded gold is kept, InitHasKey still runs, and
  // with the version set to 1 the migration is not tried again.
  EXPECT_EQ(record.migratedFrom, std::vector<int>{0});
  EXPECT_EQ(record.dataVersion, 1);
  EXPECT_EQ(record.gold, 4);
  EXPECT_EQ(record.initHasKeys, 1);
  EXPECT_EQ(Lines(LogKind::Error), std::vector<std::string>{"[DataSave] old layout"});
  EXPECT_EQ(Lines(LogKind::Exception).size(), 1u);
}

TEST_F(BaseDataSaveTest, ABadMemberKeepsItsConstructedValueWhileTheOthersAreRead) {
  StorePlain("pl_mining_data",
             R"({"dataVersion":1,"gold":"lots","speed":2.5,"tool":"Shovel","nickname":"Ana","cells":7,)"
             R"("unknown":[1,2],"opened":true})");
  const MiningDataSave record = MiningDataSave::Create();
  EXPECT_EQ(record.initDefaults, 0);
  // InitDefault has not run, so the bad members hold their initializers, 0 and Pickaxe, and not
  // the large number and Drill. The unknown member is skipped.
  EXPECT_EQ(record.gold, 0);
  EXPECT_EQ(record.speed, 2.5f);
  EXPECT_EQ(record.tool, MiningTool::Pickaxe);
  EXPECT_EQ(record.nickname, "Ana");
  EXPECT_TRUE(record.cells.empty());
}

TEST_F(BaseDataSaveTest, ARecordThatCannotBeParsedIsReplacedByDefaults) {
  // Text cut off in the middle, valid JSON that is not an object, and JSON null: all three lead to
  // defaults, but only the first two are reported.
  const std::string damaged[] = {"{\"gold\":", "[1,2]", "null"};
  for (const std::string& text : damaged) {
    SCOPED_TRACE(text);
    lines_.clear();
    StorePlain("pl_mining_data", text);
    const MiningDataSave record = MiningDataSave::Create();
    EXPECT_EQ(record.initDefaults, 1);
    EXPECT_EQ(EncryptUtils::Decrypt(Stored("pl_mining_data")), kFirstRecord.substr(3));
    // JSON null is no record and nothing to report; text that is not a record is reported once.
    EXPECT_EQ(Lines(LogKind::Exception).size(), text == "null" ? 0u : 1u);
  }
  // A value that cannot be decrypted is replaced without a word.
  lines_.clear();
  // Written straight to the store and not through StorePlain, so the failure comes at decryption,
  // before any JSON is parsed.
  engine::PreferenceStore::Main().SetString("pl_mining_data", "AAAA");
  EXPECT_EQ(MiningDataSave::Create().initDefaults, 1);
  EXPECT_TRUE(lines_.empty());
}

TEST_F(BaseDataSaveTest, CreateWithInitFillsOnlyANewRecord) {
  int calls = 0;
  const auto fill = [&calls](MiningDataSave& record) {
    ++calls;
    record.gold = 77;
  };
  const MiningDataSave fresh = MiningDataSave::CreateWithInit(fill);
  EXPECT_EQ(calls, 1);
  // The callback takes the place of InitDefault for a new record, while the version is still set
  // to the current one.
  EXPECT_EQ(fresh.initDefaults, 0);
  EXPECT_EQ(fresh.gold, 77);
  EXPECT_EQ(fresh.dataVersion, 1);
  // The 77 now comes from the storage: the record exists, so the callback is not called a second
  // time.
  EXPECT_EQ(MiningDataSave::CreateWithInit(fill).gold, 77);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace Korvex::Core::tests
