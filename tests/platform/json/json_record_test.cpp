/*
 * Checks how described structs turn into JSON and back, through two front ends. JsonRecord writes
 * a byte order mark and a "$type" member first and is lenient about single members when it reads;
 * JsonFields writes the plain object and can also fill an existing one. Both take the member names
 * from the Boost.Describe lists beside the types, so those lists decide what is stored and in what
 * order. Text that is not valid JSON raises JsonError in either.
 */
#include "platform/json/json_record.h"

#include <bit>
#include <cmath>
#include <random>

#include <gtest/gtest.h>
#include <boost/describe.hpp>

#include "platform/json/json_fields.h"

namespace engine {
namespace {

// Enumerators are stored by name, both as values and as map keys. Renaming one makes stored text
// unreadable for that member, while reordering them leaves it readable.
enum class ToolType { Pickaxe, Drill, GoldPickaxe };
BOOST_DESCRIBE_ENUM(ToolType, Pickaxe, Drill, GoldPickaxe)

struct SlotData {
  // Defaults other than zero let the tests tell a kept constructed value from a cleared one.
  int level = 1;
  float bonus = 0.5f;
};
BOOST_DESCRIBE_STRUCT(SlotData, (), (level, bonus))

struct RecordBase {
  int dataVersion = 0;
};
// Members of a described base are written before those of the derived class, so dataVersion comes
// ahead of gold.
BOOST_DESCRIBE_STRUCT(RecordBase, (), (dataVersion))

class MiningDataSave : public RecordBase {
 public:
  int64_t gold = 0;
  float speed = 1;
  double ratio = 0;
  std::string nickname = "hero";
  ToolType tool = ToolType::Pickaxe;
  bool unlocked = false;
  std::optional<std::string> title;
  // The pointer makes the record movable but not copyable. Null is written as null, and an object
  // in the text creates the SlotData.
  std::unique_ptr<SlotData> extra;
  SlotData main;
  // Starts with one element, so a test can see whether reading replaced the list or left it alone.
  std::vector<int> depths = {1};
  std::vector<SlotData> slots;
  std::map<std::string, int> counts;
  std::map<ToolType, float> levels;

 private:
  int notStored_ = 7;
  // The macro stands inside the class because it names a private member. Its lists are bases,
  // public, protected and private members; notStored_ is in the last and does not appear in the
  // expected text.
  BOOST_DESCRIBE_CLASS(MiningDataSave, (RecordBase),
                       (gold, speed, ratio, nickname, tool, unlocked, title, extra, main, depths, slots,
                        counts, levels),
                       (), (notStored_))
};

TEST(JsonRecord, WritesCompactJsonWithTypeAndByteOrderMark) {
  MiningDataSave record;
  record.dataVersion = 1;
  record.gold = 9007199254740993;  // 2^53 + 1: not a double
  // A whole float keeps a fraction in the text, 150.0, while an int such as level is written bare.
  record.speed = 150;
  record.ratio = 0.1;
  // The quotes and the line break are escaped, but letters outside ASCII go out as plain UTF-8.
  record.nickname = "Trường \"A\"\n";
  record.tool = ToolType::GoldPickaxe;
  record.unlocked = true;
  record.main.bonus = 0.1f;
  record.depths = {3, -4};
  // Floats are written in short form, 0.1 and not the digits of its nearest double; small ones get
  // a capital E and a two-digit exponent.
  record.slots = {SlotData{2, 1e-7f}};
  record.counts = {{"ore", 5}};
  record.levels = {{ToolType::Drill, 2.5f}};

  EXPECT_EQ(
      JsonRecord::Write(record, "Games.Scripts.Model.MiningDataSave"),
      "\xEF\xBB\xBF{\"$type\":\"Games.Scripts.Model.MiningDataSave\",\"dataVersion\":1,"
      "\"gold\":9007199254740993,\"speed\":150.0,\"ratio\":0.1,\"nickname\":\"Trường \\\"A\\\"\\n\","
      "\"tool\":\"GoldPickaxe\",\"unlocked\":true,\"title\":null,\"extra\":null,"
      "\"main\":{\"level\":1,\"bonus\":0.1},\"depths\":[3,-4],\"slots\":[{\"level\":2,\"bonus\":1E-07}],"
      "\"counts\":{\"ore\":5},\"levels\":{\"Drill\":2.5}}");

  record.title = "Miner";
  record.extra = std::make_unique<SlotData>(SlotData{4, 2});
  // JSON has no NaN, so it becomes null. Reading null keeps the constructed speed of 1, so this
  // value does not survive a round trip.
  record.speed = NAN;
  const std::string text = JsonRecord::Write(record, "MiningDataSave");
  EXPECT_NE(text.find("\"title\":\"Miner\",\"extra\":{\"level\":4,\"bonus\":2.0}"), std::string::npos)
      << text;
  EXPECT_NE(text.find("\"speed\":null"), std::string::npos) << text;
}

TEST(JsonRecord, ReadsBackWhatItWrote) {
  MiningDataSave record;
  record.dataVersion = 3;
  // The lowest int64_t is built by subtraction because 9223372036854775808 alone does not fit the
  // type.
  record.gold = -9223372036854775807 - 1;
  record.speed = 0.1f;
  record.ratio = 1.0 / 3;
  record.nickname = "Nguyễn";
  record.tool = ToolType::Drill;
  record.title = "t";
  record.extra = std::make_unique<SlotData>(SlotData{9, 0.25f});
  // An empty array must replace the constructed {1}, unlike a missing member, which would keep it.
  record.depths = {};
  record.slots = {SlotData{2, 3}, SlotData{}};
  record.counts = {{"a", 1}, {"b", 2}};
  record.levels = {{ToolType::Pickaxe, 1}, {ToolType::GoldPickaxe, 0.75f}};

  const std::optional<MiningDataSave> back = JsonRecord::Read<MiningDataSave>(JsonRecord::Write(record, "X"));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->dataVersion, 3);
  EXPECT_EQ(back->gold, record.gold);
  EXPECT_EQ(back->speed, 0.1f);
  EXPECT_EQ(back->ratio, record.ratio);
  EXPECT_EQ(back->nickname, "Nguyễn");
  EXPECT_EQ(back->tool, ToolType::Drill);
  EXPECT_EQ(back->title, "t");
  ASSERT_NE(back->extra, nullptr);
  EXPECT_EQ(back->extra->level, 9);
  EXPECT_EQ(back->extra->bonus, 0.25f);
  EXPECT_TRUE(back->depths.empty());
  ASSERT_EQ(back->slots.size(), 2u);
  EXPECT_EQ(back->slots[0].bonus, 3.0f);
  EXPECT_EQ(back->counts, record.counts);
  EXPECT_EQ(back->levels, record.levels);
}

TEST(JsonRecord, EveryFloatSurvivesTheRoundTrip) {
  // The fixed seed gives the same values on each run, so a failing index can be found again.
  std::mt19937 random(3);
  std::vector<float> values;
  for (int i = 0; i < 100000; ++i) {
    // Random bits reach all magnitudes, subnormals included, where random decimals would not. The
    // cast is needed because the generator's result type may be wider than 32 bits and bit_cast
    // demands equal sizes.
    const float f = std::bit_cast<float>(static_cast<uint32_t>(random()));
    if (std::isfinite(f)) values.push_back(f);
  }
  JsonWriter writer;
  JsonCodec<std::vector<float>>::Write(writer, values);
  const JsonDocument document = JsonDocument::Parse(writer.Text());
  std::vector<float> back;
  JsonReadContext context(JsonReadContext::Mode::Strict);
  ASSERT_TRUE(JsonCodec<std::vector<float>>::Read(document.Root(), back, context)) << context.Error();
  ASSERT_EQ(back.size(), values.size());
  for (size_t i = 0; i < values.size(); ++i) {
    // The bit comparison below would tell -0 from 0.
    if (values[i] == 0) continue;  // -0 is written as 0
    ASSERT_EQ(std::bit_cast<uint32_t>(back[i]), std::bit_cast<uint32_t>(values[i])) << i;
  }
}

TEST(JsonRecord, ReadingKeepsConstructedValuesForMissingAndUnreadableMembers) {
  // No mark, no "$type"; "gold" and "tool" have the wrong type, "depths" a bad element, "main" and
  // the second slot a bad member; "speed" is null; "later" is unknown.
  const std::optional<MiningDataSave> record = JsonRecord::Read<MiningDataSave>(
      R"({"dataVersion":2,"gold":"lots","tool":"Hammer","ratio":5,"speed":null,"later":[1,2],)"
      R"("slots":[{"level":1},{"level":"x"}],"main":{"level":"high","bonus":4},"depths":[7,"x"],)"
      R"("counts":{"a":"b"},"unlocked":1,"extra":{"level":2}})");
  // Bad members do not make the read fail; each one falls back by itself.
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->dataVersion, 2);
  EXPECT_EQ(record->gold, 0);
  EXPECT_EQ(record->tool, ToolType::Pickaxe);
  EXPECT_EQ(record->ratio, 5.0);
  EXPECT_EQ(record->speed, 1.0f);
  ASSERT_EQ(record->slots.size(), 2u);
  // A bad member spoils only itself: the second slot stays in the list with its default level.
  EXPECT_EQ(record->slots[1].level, 1);
  EXPECT_EQ(record->main.level, 1);
  EXPECT_EQ(record->main.bonus, 4.0f);
  // A bad element drops the whole list: the result is the constructed {1}, not {7}.
  EXPECT_EQ(record->depths, (std::vector<int>{1}));
  EXPECT_TRUE(record->counts.empty());
  // The number 1 is not taken as true.
  EXPECT_FALSE(record->unlocked);
  EXPECT_EQ(record->nickname, "hero");
  // The constructed pointer is null, so reading had to create the object; the bonus missing from
  // the text then comes from SlotData's own default.
  ASSERT_NE(record->extra, nullptr);
  EXPECT_EQ(record->extra->level, 2);
  EXPECT_EQ(record->extra->bonus, 0.5f);

  // Integers out of their type's range keep the constructed value too.
  const auto big = JsonRecord::Read<SlotData>(R"({"level":2147483648,"bonus":1e39})");
  ASSERT_TRUE(big.has_value());
  // 2147483648 is one more than a 32-bit int can hold.
  EXPECT_EQ(big->level, 1);
  // 1e39 is above the largest float, about 3.4e38, and must not turn into infinity.
  EXPECT_EQ(big->bonus, 0.5f);
}

TEST(JsonRecord, NullGivesNothingAndBadTextRaises) {
  EXPECT_FALSE(JsonRecord::Read<SlotData>("null").has_value());
  // The mark and the spaces around the value are skipped.
  EXPECT_FALSE(JsonRecord::Read<SlotData>("\xEF\xBB\xBF null ").has_value());
  try {
    JsonRecord::Read<SlotData>("{\"level\":\n 1,,}");
    FAIL() << "bad JSON was read";
  } catch (const JsonError& e) {
    // The stray comma comes after the line break, so the message must count lines and not just
    // characters.
    EXPECT_NE(std::string(e.what()).find("line 2"), std::string::npos) << e.what();
  }
  // Empty text is an error, unlike "null", which gives an empty optional. Valid JSON that is not
  // an object, or that has text after it, raises too.
  EXPECT_THROW(JsonRecord::Read<SlotData>(""), JsonError);
  EXPECT_THROW(JsonRecord::Read<SlotData>("[1]"), JsonError);
  EXPECT_THROW(JsonRecord::Read<SlotData>("{} trailing"), JsonError);
}

struct PlayerGemProgress {
  int currentProgress = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerGemProgress, (), (currentProgress))

struct DungeonDataSave {
  int dataVersion = 0;
  int keys = 0;
  std::vector<int> bestWaves;
};
BOOST_DESCRIBE_STRUCT(DungeonDataSave, (), (dataVersion, keys, bestWaves))

TEST(JsonFields, WritesPlainJsonAndReadsFieldsByName) {
  EXPECT_EQ(JsonFields::Write(PlayerGemProgress{3}), R"({"currentProgress":3})");
  EXPECT_EQ(JsonFields::Read<PlayerGemProgress>(R"({"currentProgress":12,"other":true})").currentProgress,
            12);

  // It reads the text the record serializer wrote: mark and "$type" included.
  DungeonDataSave stored{1, 4, {10, 20}};
  const DungeonDataSave dungeon =
      JsonFields::Read<DungeonDataSave>(JsonRecord::Write(stored, "DungeonDataSave"));
  EXPECT_EQ(dungeon.keys, 4);
  EXPECT_EQ(dungeon.bestWaves, (std::vector<int>{10, 20}));

  DungeonDataSave existing{5, 6, {1}};
  // Only members named in the text change: keys goes from 6 to 9 and dataVersion stays 5.
  JsonFields::ReadInto(R"({"keys":9})", existing);
  EXPECT_EQ(existing.dataVersion, 5);
  EXPECT_EQ(existing.keys, 9);
  EXPECT_THROW(JsonFields::Read<PlayerGemProgress>("{"), JsonError);
  // "3" is valid JSON but not an object, and raises the same error as the broken text above.
  EXPECT_THROW(JsonFields::Read<PlayerGemProgress>("3"), JsonError);
}

}  // namespace
}  // namespace engine
