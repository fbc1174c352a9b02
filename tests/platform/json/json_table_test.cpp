/*
 * Feeds JSON text through JsonTable::Parse and Load into a small item table, then checks the
 * values, the exact error messages and the text written back. The row types are plain structs
 * whose Boost.Describe lists give the reader and writer their member names, while the icon type
 * has a hand-written codec. Effects are polymorphic, so the fixture registers a kind name for each
 * concrete class before a test body runs. The last test drives the map codecs directly, without a
 * table around them.
 */
#include "platform/json/json_table.h"

#include <fstream>
#include <set>

#include <gtest/gtest.h>
#include <boost/describe.hpp>

#include "platform/json/json_fields.h"

namespace engine {

// Stands in for a sprite reference: stored by its identifier, checked against what exists.
struct IconRef {
  std::string id;
};

// Replaces member-by-member handling for this type: the icon is a bare JSON string, not an object
// with an "id" member. Read reports through context.Fail, and the context supplies the path that
// the error tests see, such as "rows[0].icon".
template <>
struct JsonCodec<IconRef> {
  static void Write(JsonWriter& writer, const IconRef& icon) { writer.String(icon.id); }
  static bool Read(const JsonValue& value, IconRef& icon, JsonReadContext& context) {
    // The transparent std::less<> lets contains compare against the text as AsString returns it,
    // with no std::string key built for the lookup.
    static const std::set<std::string, std::less<>> known = {"sword", "shield"};
    if (!value.IsString()) return context.Fail("expected an icon name");
    if (!known.contains(value.AsString()))
      return context.Fail("unknown icon \"" + std::string(value.AsString()) + "\"");
    // Assigned only after both checks pass, so a rejected value leaves the icon as it was.
    icon.id = value.AsString();
    return true;
  }
};

namespace {

struct Effect {
  // Rows own their effects through unique_ptr<Effect>, so deleting one through the base needs a
  // virtual destructor. It also makes the type polymorphic, which dynamic_cast in the tests relies
  // on.
  virtual ~Effect() = default;
  float chance = 1;
};
BOOST_DESCRIBE_STRUCT(Effect, (), (chance))

struct DamageEffect : Effect {
  int damage = 0;
};
// Naming Effect as a base brings its chance member into the JSON, ahead of damage in the written
// text.
BOOST_DESCRIBE_STRUCT(DamageEffect, (Effect), (damage))

struct HealEffect : Effect {
  float percent = 0;
};
BOOST_DESCRIBE_STRUCT(HealEffect, (Effect), (percent))

enum class Rarity { Common, Rare, Epic };
// The enumerator names listed here are the spellings accepted in JSON and the ones quoted in the
// "expected one of" message.
BOOST_DESCRIBE_ENUM(Rarity, Common, Rare, Epic)

struct Stat {
  std::string name;
  float value = 0;
};
BOOST_DESCRIBE_STRUCT(Stat, (), (name, value))

struct ItemRow {
  std::string id;
  int price = 0;
  Rarity rarity = Rarity::Common;
  IconRef icon;
  std::vector<Stat> stats;
  std::vector<std::unique_ptr<Effect>> effects;
};
BOOST_DESCRIBE_STRUCT(ItemRow, (), (id, price, rarity, icon, stats, effects))

struct ItemTable {
  int version = 1;
  std::vector<ItemRow> rows;
};
BOOST_DESCRIBE_STRUCT(ItemTable, (), (version, rows))

constexpr const char* kSource = "content/tables/items.json";

class JsonTableTest : public testing::Test {
 protected:
  // Runs before each test, so the same two registrations are repeated when several tests share a
  // process. These names are the values of "kind" and appear in the error for a missing or unknown
  // kind.
  void SetUp() override {
    JsonKinds<Effect>::Add<DamageEffect>("damage");
    JsonKinds<Effect>::Add<HealEffect>("heal");
  }
};

TEST_F(JsonTableTest, ReadsRowsAndPicksClassesByKind) {
  const ItemTable table = JsonTable::Parse<ItemTable>(R"({
    "rows": [
      {"id": "sword", "price": 150, "rarity": "Epic", "icon": "sword",
       "stats": [{"name": "atk", "value": 12.5}],
       "effects": [{"kind": "damage", "damage": 30, "chance": 0.25}, {"kind": "heal", "percent": 5}]},
      {"id": "plain", "icon": "shield", "note": "members a table does not know are ignored"}
    ]})",
                                                      kSource);
  // The text has no "version", so the member's initializer survives. The same rule gives the heal
  // effect a chance of 1 and the second row a price of 0.
  EXPECT_EQ(table.version, 1);
  ASSERT_EQ(table.rows.size(), 2u);
  const ItemRow& sword = table.rows[0];
  EXPECT_EQ(sword.price, 150);
  EXPECT_EQ(sword.rarity, Rarity::Epic);
  EXPECT_EQ(sword.icon.id, "sword");
  // 12.5 and 0.25 are exact in binary, so plain equality works here without a tolerance.
  EXPECT_EQ(sword.stats[0].value, 12.5f);
  // An ASSERT stops the test here, before the indexing below could run past a short vector.
  ASSERT_EQ(sword.effects.size(), 2u);
  const auto* damage = dynamic_cast<const DamageEffect*>(sword.effects[0].get());
  ASSERT_NE(damage, nullptr);
  EXPECT_EQ(damage->damage, 30);
  EXPECT_EQ(damage->chance, 0.25f);
  const auto* heal = dynamic_cast<const HealEffect*>(sword.effects[1].get());
  ASSERT_NE(heal, nullptr);
  EXPECT_EQ(heal->percent, 5.0f);
  EXPECT_EQ(heal->chance, 1.0f);
  EXPECT_EQ(table.rows[1].price, 0);

  // Written back, a row names its kind, and the text reads as the same table.
  const std::string text = JsonFields::Write(table);
  EXPECT_NE(text.find(R"("effects":[{"kind":"damage","chance":0.25,"damage":30},)"), std::string::npos)
      << text;
  const ItemTable again = JsonTable::Parse<ItemTable>(text, kSource);
  // The structs have no operator==, so the round trip is compared as text: write, parse, write
  // again, and both strings must match.
  EXPECT_EQ(JsonFields::Write(again), text);
}

TEST_F(JsonTableTest, ErrorsNameTheFileAndTheMember) {
  // Three good rows with a trailing comma push the bad row to index 3, which proves that the
  // reported index counts rows rather than always being 0.
  const std::string rows =
      R"({"id":"a","icon":"sword"},{"id":"b","icon":"sword"},{"id":"c","icon":"sword"},)";
  // Each pair holds the input and the message expected after "content/tables/items.json: ". A
  // fault in the root value has no member path, so the last case is the bare problem text.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"rows":[)" + rows + R"({"icon":"sword","stats":[{"name":"x","value":"abc"}]}]})",
       "rows[3].stats[0].value: expected a number"},
      {R"({"rows":[{"price":1.5}]})", "rows[0].price: expected an integer from -2147483648 to 2147483647"},
      {R"({"rows":[{"rarity":"Mythic"}]})",
       "rows[0].rarity: unknown name \"Mythic\", expected one of: Common, Rare, Epic"},
      {R"({"rows":[{"effects":[{"damage":3}]}]})", "rows[0].effects[0].kind: expected one of: damage, heal"},
      {R"({"rows":[{"effects":[{"kind":"poison"}]}]})",
       "rows[0].effects[0].kind: unknown kind \"poison\", expected one of: damage, heal"},
      {R"({"rows":[{"effects":[{"kind":"damage","damage":"many"}]}]})",
       "rows[0].effects[0].damage: expected an integer from -2147483648 to 2147483647"},
      {R"({"rows":[{"icon":"axe"}]})", "rows[0].icon: unknown icon \"axe\""},
      {R"({"rows":{}})", "rows: expected an array"},
      {R"({"rows":[{"id":7}]})", "rows[0].id: expected a string"},
      {R"([1])", "expected an object"},
  };
  for (const auto& [text, problem] : cases) {
    SCOPED_TRACE(text);
    try {
      JsonTable::Parse<ItemTable>(text, kSource);
      ADD_FAILURE() << "a bad table was read";
    } catch (const JsonError& e) {
      EXPECT_EQ(std::string(e.what()), std::string(kSource) + ": " + problem);
    }
  }
  try {
    JsonTable::Parse<ItemTable>("{\n  \"rows\": [,]\n}", kSource);
    ADD_FAILURE() << "bad JSON was read";
  } catch (const JsonError& e) {
    EXPECT_TRUE(std::string(e.what()).starts_with(std::string(kSource) + ": parse error at line 2"))
        << e.what();
  }
}

TEST_F(JsonTableTest, LoadsFiles) {
  const std::filesystem::path file = testing::TempDir() + "items_table.json";
  // The text starts with a UTF-8 byte order mark, which Load has to skip. The temporary stream is
  // destroyed at the end of this statement, so the file is flushed and closed before it is read.
  std::ofstream(file) << "\xEF\xBB\xBF{\"version\": 4, \"rows\": [{\"id\": \"x\", \"icon\": \"shield\"}]}";
  const ItemTable table = JsonTable::Load<ItemTable>(file);
  EXPECT_EQ(table.version, 4);
  EXPECT_EQ(table.rows.at(0).icon.id, "shield");
  std::filesystem::remove(file);
  try {
    JsonTable::Load<ItemTable>(file);
    ADD_FAILURE() << "a missing file was read";
  } catch (const JsonError& e) {
    EXPECT_TRUE(std::string(e.what()).starts_with(file.string() + ": cannot read")) << e.what();
  }
}

TEST_F(JsonTableTest, MapsTakeTextIntegerAndEnumerationKeys) {
  JsonWriter writer;
  std::map<Rarity, int> byRarity = {{Rarity::Rare, 3}, {Rarity::Epic, 9}};
  JsonCodec<std::map<Rarity, int>>::Write(writer, byRarity);
  EXPECT_EQ(writer.Text(), R"({"Rare":3,"Epic":9})");

  const JsonDocument document = JsonDocument::Parse(R"({"1":"a","-20":"b"})");
  std::unordered_map<int, std::string> byLevel;
  JsonReadContext context(JsonReadContext::Mode::Strict);
  // The extra parentheses keep the comma in the template arguments from splitting the macro's
  // argument.
  ASSERT_TRUE((JsonCodec<std::unordered_map<int, std::string>>::Read(document.Root(), byLevel, context)));
  EXPECT_EQ(byLevel.at(-20), "b");

  const JsonDocument bad = JsonDocument::Parse(R"({"Mythic":1})");
  // A fresh context, so the error checked below can come only from this read.
  JsonReadContext strict(JsonReadContext::Mode::Strict);
  // byRarity still holds Rare and Epic from above, which lets the size check show that a bad key
  // neither clears nor extends the map.
  EXPECT_FALSE((JsonCodec<std::map<Rarity, int>>::Read(bad.Root(), byRarity, strict)));
  EXPECT_EQ(strict.Error(), "Mythic: bad key");
  EXPECT_EQ(byRarity.size(), 2u) << "a failed read leaves the map as it was";
}

}  // namespace
}  // namespace engine
