/*
 * Round-trips one value with awkward contents through the XML and binary serializers, then pins
 * the exact text that the XML, JSON, null and list-wrapping forms produce. FullBag supplies that
 * value and ExpectSameBag compares the copy field by field. The described types at the top are
 * what gets serialized, so their namespace and names appear in the expected strings. Failure is
 * checked from two sides: the read gives no value, and the log lines collected by the fixture show
 * how many exceptions were reported.
 */
#include <cstdint>
#include <limits>
#include <map>
#include <optional>

#include <boost/describe.hpp>

#include "core/local_storage_utils.h"
#include "core/serializer/binary_serializer.h"
#include "core/serializer/json_helper.h"
#include "core/serializer/json_serializer.h"
#include "core/serializer/null_serializer.h"
#include "core/serializer/xml_serializer.h"
#include "tests/core/core_test_fixture.h"

namespace Korvex::Core::tests {

enum class Rarity { Common, Mythic };
BOOST_DESCRIBE_ENUM(Rarity, Common, Mythic)

struct Item {
  std::string id;
  int level = 0;
};
BOOST_DESCRIBE_STRUCT(Item, (), (id, level))

struct Bag {
  int64_t gold = 0;
  float weight = 0;
  double ratio = 0;
  bool open = false;
  Rarity rarity = Rarity::Common;
  std::string note;
  std::optional<std::string> title;
  std::vector<Item> items;
  std::vector<int> empty;
  std::map<std::string, int> counts;
};
// Boost.Describe exposes only the members listed here. A field added to Bag has to be added to
// this list and to ExpectSameBag, or its loss in a round trip goes unnoticed.
BOOST_DESCRIBE_STRUCT(Bag, (), (gold, weight, ratio, open, rarity, note, title, items, empty, counts))

namespace {

using engine::LogKind;

Bag FullBag() {
  Bag bag;
  // This gives -9223372036854775807, which a double cannot hold exactly, so a serializer that
  // passed integers through floating point would change it.
  bag.gold = std::numeric_limits<int64_t>::min() + 1;
  bag.weight = 150;
  // 0.1 has no exact binary form and is later compared with plain equality, so the written text
  // must carry enough digits to restore the same double.
  bag.ratio = 0.1;
  bag.open = true;
  bag.rarity = Rarity::Mythic;
  // Mixes markup characters, both quote kinds, a tab, a CR LF pair, non-ASCII letters and a
  // control character. XML parsers turn a raw CR LF into LF, and XML 1.0 does not allow a raw
  // 0x01, so both need special treatment to survive.
  bag.note = "<a & \"b\">\ttab\r\nline 'q' Trường \x01";
  // The second item holds only default values and must still come back as an item. The title and
  // the empty list stay unset, to cover absent and empty members.
  bag.items = {{"sword", 3}, {"", 0}};
  bag.counts = {{"two words", 2}, {"<&>", -1}};
  return bag;
}

void ExpectSameBag(const Bag& a, const Bag& b) {
  EXPECT_EQ(a.gold, b.gold);
  EXPECT_EQ(a.weight, b.weight);
  EXPECT_EQ(a.ratio, b.ratio);
  EXPECT_EQ(a.open, b.open);
  EXPECT_EQ(a.rarity, b.rarity);
  EXPECT_EQ(a.note, b.note);
  EXPECT_EQ(a.title, b.title);
  // A size mismatch has to stop here, because the loop indexes both lists by the size of the
  // first.
  ASSERT_EQ(a.items.size(), b.items.size());
  for (size_t i = 0; i < a.items.size(); ++i) {
    EXPECT_EQ(a.items[i].id, b.items[i].id);
    EXPECT_EQ(a.items[i].level, b.items[i].level);
  }
  EXPECT_EQ(a.empty, b.empty);
  EXPECT_EQ(a.counts, b.counts);
}

class SerializersTest : public CoreTest {};

TEST_F(SerializersTest, XmlAndBinaryFormsReadBackWhatWasWritten) {
  const Bag bag = FullBag();
  const std::string xml = XmlSerializer().Serialize(bag);
  EXPECT_TRUE(xml.starts_with(
      "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?><object type=\"Korvex.Core.tests.Bag\">"))
      << xml;
  EXPECT_NE(xml.find("<number name=\"gold\">-9223372036854775807</number>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<number name=\"weight\">150.0</number>"), std::string::npos) << xml;
  ExpectSameBag(*XmlSerializer().Deserialize<Bag>(xml), bag);

  const std::string binary = BinarySerializer().Serialize(bag);
  ExpectSameBag(*BinarySerializer().Deserialize<Bag>(binary), bag);
  // Base64 text survives a text store whatever the bytes were.
  EXPECT_EQ(binary.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
            std::string::npos);
  LocalStorageUtils::SetString("bag", binary);
  ExpectSameBag(*BinarySerializer().Deserialize<Bag>(LocalStorageUtils::GetString("bag")), bag);
  // The fixture collects log lines, so this shows that none of the round trips above reported a
  // problem.
  EXPECT_TRUE(lines_.empty());
}

TEST_F(SerializersTest, ForeignTextReadsAsNothingAndIsLogged) {
  // In order: no text, an unclosed element, a number that does not parse, a mismatched closing tag
  // and an undefined entity.
  const std::string xmlCases[] = {"", "<object>", "<object><number name=\"gold\">x</number></object>",
                                  "<object></array>", "<object><string name=\"a\">&bogus;</string></object>"};
  for (const std::string& text : xmlCases) {
    SCOPED_TRACE(text);
    // Each case must start from an empty log, or the count of one would include lines from earlier
    // cases.
    lines_.clear();
    EXPECT_FALSE(XmlSerializer().Deserialize<Bag>(text).has_value());
    EXPECT_EQ(Lines(LogKind::Exception).size(), 1u);
  }
  // "AAAA" is valid Base64 for three zero bytes, so it gets past the text decoding and has to be
  // rejected as content.
  for (const std::string& text : {std::string("not base64"), std::string("AAAA"), std::string()}) {
    SCOPED_TRACE(text);
    lines_.clear();
    EXPECT_FALSE(BinarySerializer().Deserialize<Bag>(text).has_value());
    EXPECT_EQ(Lines(LogKind::Exception).size(), 1u);
  }
}

TEST_F(SerializersTest, TheEncodingDecidesTheByteOrderMark) {
  JsonSerializer json;
  EXPECT_EQ(json.Serialize(std::vector<int>{1, 2}), "\xEF\xBB\xBF[1,2]");
  json.SetEncoding(TextEncoding::Utf8);
  EXPECT_EQ(json.Serialize(Item{"a", 1}), R"({"$type":"Korvex.Core.tests.Item","id":"a","level":1})");
  EXPECT_EQ(json.Deserialize<std::vector<int>>("[3]"), std::vector<int>{3});
  EXPECT_FALSE(json.Deserialize<std::vector<int>>("null").has_value());
  EXPECT_FALSE(json.Deserialize<std::vector<int>>(R"({"a":1})").has_value());
  // Both reads above return nothing, yet they log one exception between them: an empty result is
  // not necessarily an error.
  EXPECT_EQ(Lines(LogKind::Exception).size(), 1u);

  XmlSerializer xml;
  xml.SetEncoding(TextEncoding::Utf8);
  EXPECT_EQ(xml.Serialize(3), R"(<?xml version="1.0" encoding="utf-8"?><number type="int">3</number>)");
  EXPECT_EQ(xml.Deserialize<int>(xml.Serialize(3)), 3);
}

TEST_F(SerializersTest, TheNullSerializerGivesTheTextFormAndReadsNothing) {
  const NullSerializer null;
  EXPECT_EQ(null.Serialize(std::string("text")), "text");
  EXPECT_EQ(null.Serialize(-5), "-5");
  // The float is written with the digits a float needs; widened to double it would read
  // 0.10000000149.
  EXPECT_EQ(null.Serialize(0.1f), "0.1");
  EXPECT_EQ(null.Serialize(true), "True");
  EXPECT_EQ(null.Serialize(Rarity::Mythic), "Mythic");
  EXPECT_EQ(null.Serialize(Item{}), "Korvex.Core.tests.Item");
  // "5" would parse as an int, so the missing value shows that no reading is attempted.
  EXPECT_FALSE(null.Deserialize<int>("5").has_value());
}

TEST_F(SerializersTest, JsonHelperWrapsTopLevelLists) {
  const std::vector<Item> items = {{"a", 1}, {"b", 2}};
  EXPECT_EQ(JsonHelper::ToJson(items), R"({"Items":[{"id":"a","level":1},{"id":"b","level":2}]})");
  EXPECT_EQ(JsonHelper::ToJson(std::vector<float>{1, 0.5f}, true),
            "{\n    \"Items\": [\n        1.0,\n        0.5\n    ]\n}");
  // Brackets, commas and colons inside a string must not trigger the line breaks and indentation
  // that they cause outside one.
  EXPECT_EQ(JsonHelper::ToJson(std::vector<std::string>{"{[,:]}"}, true),
            "{\n    \"Items\": [\n        \"{[,:]}\"\n    ]\n}");
  EXPECT_EQ(JsonHelper::ToJson(std::vector<int>{}, true), "{\n    \"Items\": []\n}");
  const std::vector<Item> back = JsonHelper::FromJson<Item>(JsonHelper::ToJson(items, true));
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[1].id, "b");
  // An object without "Items" reads as an empty list, while a bare top-level array throws.
  EXPECT_TRUE(JsonHelper::FromJson<int>(R"({"Other":[1]})").empty());
  EXPECT_THROW(JsonHelper::FromJson<int>("[1]"), engine::JsonError);
}

}  // namespace
}  // namespace Korvex::Core::tests
