/*
 * Checks how a setting variable moves a value between its cache, the local storage and its
 * listeners. The first read fills the cache from storage or from the default, and later reads use
 * the cache. SetValue goes through all three places, while the WithoutDispatch calls leave storage
 * and listeners alone, so cache and storage can differ.
 */
#include "core/setting_var.h"

#include <limits>

#include "tests/core/core_test_fixture.h"

namespace Korvex::Core::tests {
namespace {

class SettingVarTest : public CoreTest {};

TEST_F(SettingVarTest, ANeverStoredKeyReadsItsDefaultWithoutStoringIt) {
  FloatVar volume("audio_mvk", 0.8f);
  BooleanVar removeAds("remove_all_ads", true);
  EXPECT_EQ(volume.Value(), 0.8f);
  EXPECT_TRUE(removeAds.Value());
  EXPECT_FALSE(LocalStorageUtils::HasKey("audio_mvk"));
  EXPECT_FALSE(LocalStorageUtils::HasKey("remove_all_ads"));
}

TEST_F(SettingVarTest, EveryWriteCachesStoresAndDispatchesInThatOrder) {
  IntVar count("count", 0);
  std::vector<std::pair<int, int>> seen;  // the value announced, and the value stored at that moment
  count.OnValueChange.Add([&](int value) { seen.emplace_back(value, LocalStorageUtils::GetInt("count")); });
  count.SetValue(3);
  // The repeated value is deliberate: the second write must be announced too, so equal values are
  // not filtered out.
  count.SetValue(3);
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{3, 3}, {3, 3}}));
  EXPECT_EQ(count.Value(), 3);
}

TEST_F(SettingVarTest, TheStoredValueIsReadOnceAndOnlyWritesReachIt) {
  LocalStorageUtils::SetFloat("audio_svk", 0.5f);
  FloatVar volume("audio_svk", 1);
  EXPECT_EQ(volume.Value(), 0.5f);
  LocalStorageUtils::SetFloat("audio_svk", 0.25f);
  EXPECT_EQ(volume.Value(), 0.5f);

  volume.UpdateWithoutDispatch(3);
  EXPECT_EQ(volume.Value(), 3);
  // A second variable on the same key has its own cache. It reads the stored 0.25, not the 3 that
  // was put only in the first one's cache.
  EXPECT_EQ(FloatVar("audio_svk", 1).Value(), 0.25f);

  // A damaged value caches the default.
  StorePlain("damaged", "x");
  EXPECT_EQ(FloatVar("damaged", 2).Value(), 2);
}

TEST_F(SettingVarTest, AddingWithoutDispatchChangesOnlyAValueAlreadyCached) {
  LocalStorageUtils::SetInt("gems", 10);
  IntVar early("gems", 0);
  early.AddValueWithoutDispatch(5);  // nothing cached yet: the amount is not counted
  EXPECT_EQ(early.Value(), 10);
  early.AddValueWithoutDispatch(5);
  EXPECT_EQ(early.Value(), 15);
  EXPECT_EQ(LocalStorageUtils::GetInt("gems"), 10);

  LongVar wraps("wraps", std::numeric_limits<int64_t>::max());
  // This read caches the default; without it the following add would not be counted.
  wraps.Value();
  wraps.AddValueWithoutDispatch(1);
  EXPECT_EQ(wraps.Value(), std::numeric_limits<int64_t>::min());

  BooleanVar flag("flag", false);
  // Unlike the IntVar above, the flag takes the added value although nothing was read first.
  flag.AddValueWithoutDispatch(true);
  EXPECT_TRUE(flag.Value());
  int dispatched = 0;
  // Adding 1 for true and 100 for false makes a total of 1 prove a single call that carried true.
  flag.OnValueChange.Add([&](bool value) { dispatched += value ? 1 : 100; });
  flag.Dispatch();
  EXPECT_EQ(dispatched, 1);
  EXPECT_FALSE(LocalStorageUtils::HasKey("flag"));
}

}  // namespace
}  // namespace Korvex::Core::tests
