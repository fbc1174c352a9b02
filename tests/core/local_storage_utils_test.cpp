#include "core/local_storage_utils.h"

#include <cstdint>
#include <limits>
#include <memory>

#include <boost/describe.hpp>

#include "platform/storage/base64.h"
#include "platform/storage/cipher.h"
#include "tests/core/core_test_fixture.h"

namespace Korvex::Core::tests {
namespace {

using engine::LogKind;

class LocalStorageUtilsTest : public CoreTest {};

TEST_F(LocalStorageUtilsTest, TypedValuesRoundTripThroughTheirInvariantTexts) {
  LocalStorageUtils::SetInt("i", -5);
  LocalStorageUtils::SetLong("l", std::numeric_limits<int64_t>::min());
  LocalStorageUtils::SetFloat("f", 0.1f);
  LocalStorageUtils::SetFloat("big", 1e15f);
  LocalStorageUtils::SetBoolean("b", true);
  LocalStorageUtils::SetString("s", "Trường");

  EXPECT_EQ(LocalStorageUtils::GetInt("i", 7), -5);
  EXPECT_EQ(LocalStorageUtils::GetLong("l", 7), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(LocalStorageUtils::GetFloat("f", 7), 0.1f);
  EXPECT_EQ(LocalStorageUtils::GetFloat("big", 7), 1e15f);
  EXPECT_TRUE(LocalStorageUtils::GetBoolean("b"));
  EXPECT_EQ(LocalStorageUtils::GetString("s"), "Trường");

  // Keys stay plain; values are the encrypted texts of the table of value texts.
  EXPECT_EQ(EncryptUtils::Decrypt(Stored("i")), "-5");
  EXPECT_EQ(EncryptUtils::Decrypt(Stored("l")), "-9223372036854775808");
  EXPECT_EQ(EncryptUtils::Decrypt(Stored("f")), "0.1");
  EXPECT_EQ(EncryptUtils::Decrypt(Stored("big")), "1E+15");
  EXPECT_EQ(EncryptUtils::Decrypt(Stored("b")), "1");
  EXPECT_NE(Stored("s"), "Trường");
}

TEST_F(LocalStorageUtilsTest, StoredTextsAreReadByTheirRules) {
  struct Case {
    const char* text;
    int32_t asInt;
    float asFloat;
    bool asBool;
  };
  // Defaults below: int 7, float 7, bool true.
  const Case cases[] = {
      {" 42 ", 42, 42, false}, {"+1", 1, 1, true},
      {"1", 1, 1, true},       {"2", 2, 2, false},
      {"-0", 0, 0, false},     {"2147483648", 7, 2147483648.f, true},
      {"1,5", 7, 1.5f, true},  {"1e3", 7, 1000, true},
      {"abc", 7, 7, true},     {"", 7, 7, true},
      {"3.4E+39", 7, 7, true}, {"NaN", 7, std::numeric_limits<float>::quiet_NaN(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    StorePlain("k", c.text);
    EXPECT_EQ(LocalStorageUtils::GetInt("k", 7), c.asInt);
    if (std::isnan(c.asFloat)) {
      EXPECT_TRUE(std::isnan(LocalStorageUtils::GetFloat("k", 7)));
    } else {
      EXPECT_EQ(LocalStorageUtils::GetFloat("k", 7), c.asFloat);
    }
    EXPECT_EQ(LocalStorageUtils::GetBoolean("k", true), c.asBool);
  }
  StorePlain("k", "9223372036854775807");
  EXPECT_EQ(LocalStorageUtils::GetLong("k", 7), std::numeric_limits<int64_t>::max());
  StorePlain("k", "9223372036854775808");
  EXPECT_EQ(LocalStorageUtils::GetLong("k", 7), 7);
}

TEST_F(LocalStorageUtilsTest, DamagedValuesReadAsEveryGettersDefault) {
  const engine::Cipher foreign(std::string(32, 'x'), std::string(16, 'y'));
  const std::string damaged[] = {
      "not base64!",
      engine::Base64::Encode(std::string_view("12345")),  // not whole blocks
      foreign.Encrypt("12"),                              // another installation's key: bad padding
      Stored("missing"),                                  // no entry at all
  };
  for (const std::string& text : damaged) {
    SCOPED_TRACE(text);
    engine::PreferenceStore::Main().SetString("k", text);
    EXPECT_EQ(LocalStorageUtils::GetString("k", "d"), "d");
    EXPECT_EQ(LocalStorageUtils::GetInt("k", 7), 7);
    EXPECT_EQ(LocalStorageUtils::GetLong("k", 8), 8);
    EXPECT_EQ(LocalStorageUtils::GetFloat("k", 9), 9);
    EXPECT_TRUE(LocalStorageUtils::GetBoolean("k", true));
    EXPECT_EQ(LocalStorageUtils::GetObject<std::vector<int>>("k", {3}), std::vector<int>{3});
  }
  // An integer entry written by someone else is no text.
  engine::PreferenceStore::Main().SetInt("n", 5);
  EXPECT_EQ(LocalStorageUtils::GetInt("n", 7), 7);
  EXPECT_TRUE(Lines(LogKind::Error).empty());
}

TEST_F(LocalStorageUtilsTest, AnEmptyTextIsAnEntryThatReadsAsMissing) {
  LocalStorageUtils::SetString("s", "");
  EXPECT_TRUE(LocalStorageUtils::HasKey("s"));
  EXPECT_EQ(Stored("s"), "");
  EXPECT_EQ(LocalStorageUtils::GetString("s", "d"), "d");
  EXPECT_FALSE(LocalStorageUtils::HasKey("t"));

  LocalStorageUtils::SetDeviceID("device-1");
  EXPECT_EQ(LocalStorageUtils::GetString("dv"), "device-1");
  EXPECT_EQ(LocalStorageUtils::GetDeviceID(), "device-1");
}

TEST_F(LocalStorageUtilsTest, AnEmptyKeyIsRefused) {
  LocalStorageUtils::SetInt("", 3);
  EXPECT_FALSE(engine::PreferenceStore::Main().HasKey(""));
  EXPECT_EQ(Lines(LogKind::Error),
            std::vector<std::string>{"[LocalStorage] WriteRaw called with an empty key"});
  EXPECT_EQ(LocalStorageUtils::GetInt("", 7), 7);
}

struct Reward {
  virtual ~Reward() = default;
  int amount = 0;
};
BOOST_DESCRIBE_STRUCT(Reward, (), (amount))
struct GemReward : Reward {};
BOOST_DESCRIBE_STRUCT(GemReward, (Reward), ())

struct Chest {
  int opened = 0;
  std::unique_ptr<Reward> reward;  // written with its registered kind
};
BOOST_DESCRIBE_STRUCT(Chest, (), (opened, reward))

TEST_F(LocalStorageUtilsTest, AnObjectThatCannotBeWrittenLeavesTheStoredEntryAsItWas) {
  Chest chest;
  chest.opened = 4;
  LocalStorageUtils::SetObject("chest", chest);
  const std::string good = Stored("chest");
  ASSERT_FALSE(good.empty());

  chest.opened = 5;
  chest.reward = std::make_unique<GemReward>();  // no kind registered for it
  LocalStorageUtils::SetObject("chest", chest);

  EXPECT_EQ(Stored("chest"), good);
  ASSERT_EQ(Lines(LogKind::Error).size(), 1u);
  EXPECT_TRUE(Lines(LogKind::Error)[0].starts_with("[LocalStorage] SetObject failed for key 'chest': "))
      << Lines(LogKind::Error)[0];
  EXPECT_EQ(LocalStorageUtils::GetObject<Chest>("chest")->opened, 4);
}

TEST_F(LocalStorageUtilsTest, NoObjectStoresTheEmptyText) {
  LocalStorageUtils::SetObject("chest", Chest{});
  LocalStorageUtils::SetObject("chest", std::optional<Chest>());
  EXPECT_TRUE(LocalStorageUtils::HasKey("chest"));
  EXPECT_EQ(Stored("chest"), "");
  EXPECT_FALSE(LocalStorageUtils::GetObject<Chest>("chest").has_value());
  Chest fallback;
  fallback.opened = 9;
  EXPECT_EQ(LocalStorageUtils::GetObject("chest", std::move(fallback)).opened, 9);
}

}  // namespace
}  // namespace Korvex::Core::tests
