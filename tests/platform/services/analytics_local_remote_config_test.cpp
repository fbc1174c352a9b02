/*
 * Checks how remote config text is read as typed values, and how the local client moves values
 * from defaults to fetched ones. Defaults are set first; served values then take effect through a
 * fetch that activates them, and a failed fetch changes nothing. The client answers through
 * callbacks on a later frame, so the tests tick the world until the answer arrives. The client is
 * a single shared instance, so the steps of the long test build on one another.
 */
#include "platform/services/local_remote_config.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/scene/world.h"

namespace engine {
namespace {

TEST(AnalyticsRemoteValue, ReadsTextAsTheTypeAskedForOrGivesNothing) {
  struct Case {
    const char* text;
    std::optional<bool> boolean;
    std::optional<int64_t> integer;
    std::optional<double> number;
  };
  // Each row gives the text and its reading as boolean, integer and number. "1" and "0" read as
  // booleans too, but "120" does not. "0.3" gives no integer instead of being cut to 0. The
  // twenty-digit text is beyond the range of int64_t, about 9.2e18, so only the floating-point
  // reading has a value.
  const Case cases[] = {
      {"true", true, std::nullopt, std::nullopt},
      {"FALSE", false, std::nullopt, std::nullopt},
      {"1", true, 1, 1.0},
      {"0", false, 0, 0.0},
      {"120", std::nullopt, 120, 120.0},
      {"0.3", std::nullopt, std::nullopt, 0.3},
      {"-5", std::nullopt, -5, -5.0},
      {"", false, std::nullopt, std::nullopt},
      {"banner", std::nullopt, std::nullopt, std::nullopt},
      {"99999999999999999999", std::nullopt, std::nullopt, 1e20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    RemoteValue value{std::string(c.text)};
    EXPECT_EQ(value.StringValue(), c.text);
    EXPECT_EQ(value.BooleanValue(), c.boolean);
    EXPECT_EQ(value.LongValue(), c.integer);
    EXPECT_EQ(value.DoubleValue(), c.number);
  }
}

// The local client answers on a later frame; this runs frames until `done` holds.
template <typename F>
int FramesUntil(F done) {
  int frames = 0;
  while (!done() && frames < 10) {
    World::Tick(1.0f / 60);
    ++frames;
  }
  return frames;
}

TEST(AnalyticsRemoteConfigClient, ServesDefaultsThenActivatedValuesOnLaterFrames) {
  LocalRemoteConfig& client = LocalRemoteConfig::Instance();
  bool defaultsSet = false;
  client.SetDefaults({{"inter_capping_time", int64_t{120}},
                      {"enable_banner", true},
                      {"native_cta_click_rate", 0.3},
                      {"name", std::string("x")}},
                     [&] { defaultsSet = true; });
  // The callback must not run inside the call that takes it; the next line expects it exactly one
  // frame later.
  EXPECT_FALSE(defaultsSet);
  EXPECT_EQ(FramesUntil([&] { return defaultsSet; }), 1);
  EXPECT_EQ(client.GetValue("inter_capping_time").LongValue(), 120);
  EXPECT_EQ(client.GetValue("enable_banner").BooleanValue(), true);
  EXPECT_EQ(client.GetValue("native_cta_click_rate").DoubleValue(), 0.3);
  EXPECT_EQ(client.GetValue("unknown").StringValue(), "");

  client.SetServedValue("enable_banner", "false");
  // This key has no default, so it becomes known only through the fetch.
  client.SetServedValue("extra_key", "5");
  std::optional<FetchResult> first;
  client.FetchAndActivate([&](const FetchResult& r) { first = r; });
  EXPECT_EQ(FramesUntil([&] { return first.has_value(); }), 1);
  EXPECT_FALSE(first->error);
  EXPECT_TRUE(first->activated);
  EXPECT_EQ(client.GetValue("enable_banner").BooleanValue(), false);
  // A key the fetch did not serve keeps its default.
  EXPECT_EQ(client.GetValue("inter_capping_time").LongValue(), 120);
  // The keys are the sorted union of defaults and fetched values; "enable_banner" is in both and
  // is listed once.
  EXPECT_EQ(client.Keys(), (std::vector<std::string>{"enable_banner", "extra_key", "inter_capping_time",
                                                     "name", "native_cta_click_rate"}));

  // Nothing new to activate.
  std::optional<FetchResult> second;
  client.FetchAndActivate([&](const FetchResult& r) { second = r; });
  FramesUntil([&] { return second.has_value(); });
  EXPECT_FALSE(second->activated);

  client.SetFetchFailure("offline");
  // The new value is served but the fetch fails, so the value activated earlier must stay in
  // force.
  client.SetServedValue("enable_banner", "true");
  std::optional<FetchResult> failed;
  client.FetchAndActivate([&](const FetchResult& r) { failed = r; });
  FramesUntil([&] { return failed.has_value(); });
  EXPECT_EQ(failed->error, "offline");
  EXPECT_EQ(client.GetValue("enable_banner").BooleanValue(), false);
}

TEST(AnalyticsRemoteConfigClient, DropsItsAnswersAtQuit) {
  bool answered = false;
  LocalRemoteConfig::Instance().EnsureInitialized([&](bool) { answered = true; });
  // The answer is due on a later frame, so the quit falls between the request and its answer.
  World::NotifyQuit();
  for (int i = 0; i < 3; ++i) World::Tick(1.0f / 60);
  EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace engine
