/*
 * Checks what the analytics facade sends to Firebase, AppsFlyer and GameAnalytics, and what it
 * converts, leaves out or drops. Events returns the JSON lines recorded since it was last read, so
 * one test can check several calls in turn, while Logged gives the log lines of one kind. Tests on
 * AnalyticsFacade begin with Firebase and GameAnalytics started. Those on AnalyticsTest start
 * Firebase themselves, because a late, failed or partial start is what they are about.
 */
#include "sdk/korvex_analytics.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/services/local_analytics.h"
#include "platform/services/local_game_analytics.h"
#include "sdk/ads_event.h"
#include "sdk/game_analytics_utils.h"
#include "tests/sdk/analytics_fixture.h"

namespace Korvex::SDK::tests {
namespace {

using engine::DependencyCheck;
using engine::DependencyStatus;
using engine::LocalAnalytics;
using engine::LogKind;
using engine::MediationNetwork;
using Lines = std::vector<std::string>;

// Starts both clients after the base set-up, so that a missing event in these tests is the
// facade's decision and not the result of a service that has not started.
class AnalyticsFacade : public AnalyticsTest {
 protected:
  void SetUp() override {
    AnalyticsTest::SetUp();
    StartFirebase();
    engine::LocalGameAnalytics::Instance().Initialize();
  }
};

TEST_F(AnalyticsTest, DropsFirebaseEventsSentBeforeTheStartHasSucceeded) {
  // Set before the start, so that the answer comes one frame late and leaves a gap in which an
  // event can be sent too early.
  LocalAnalytics::Instance().SetDependencyAnswerFrames(1);
  FirebaseUtils& firebase = StartFirebase();
  KorvexAnalytics::LogStartLoading();
  EXPECT_FALSE(firebase.IsInitialized());
  Frames(1);
  ASSERT_TRUE(firebase.IsInitialized());
  // The early event was dropped and not held back: it does not turn up once the start has
  // succeeded.
  EXPECT_TRUE(Events().empty());
  KorvexAnalytics::LogCompleteLoading();
  EXPECT_EQ(Events(), Lines{R"({"service":"firebase","name":"complete_loading","params":{}})"});
}

TEST_F(AnalyticsTest, AFailedStartDropsEveryEventAndSaysWhy) {
  // The first member is the error of the check itself, the second its result. An error wins over
  // the status, even an empty one, which is logged as Unknown. With no error, the status decides.
  const std::pair<DependencyCheck, const char*> cases[] = {
      {{std::string(""), DependencyStatus::Available}, "[Firebase] Init failed: Unknown"},
      {{std::string("cancelled"), DependencyStatus::Available}, "[Firebase] Init failed: cancelled"},
      {{std::nullopt, DependencyStatus::UnavailableMissing},
       "[Firebase] Could not resolve dependencies: UnavailableMissing"},
  };
  for (const auto& [answer, line] : cases) {
    SCOPED_TRACE(line);
    // Removes the component of the previous case, so that a new one goes through its start with
    // this answer.
    engine::World::DestroyAll();
    LocalAnalytics::Instance().SetDependencyAnswer(answer);
    FirebaseUtils& firebase = engine::Object::Create("Firebase").Add<FirebaseUtils>();
    // No frame is needed here: the failure is known as soon as the component has been added.
    EXPECT_TRUE(firebase.HasInitFailed());
    EXPECT_FALSE(firebase.IsInitialized());
    KorvexAnalytics::LogStartLoading();
    FirebaseUtils::LogError("lost");
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(Logged(LogKind::Error).back(), line);
  }
}

TEST_F(AnalyticsFacade, LevelCompleteReachesEachServiceWithItsOwnParameters) {
  // The time is sent as whole seconds in text, 12.6 as 13. Without a score, no service gets a
  // score parameter, and the progression name ends in w0.
  KorvexAnalytics::LogLevelComplete(3, 1, 12.6);
  EXPECT_EQ(
      Events(),
      (Lines{
          R"({"service":"firebase","name":"level_complete","params":{"level":"3","index":"1","time":"13"}})",
          R"({"service":"appsflyer","name":"af_level_achieved","params":{"af_level":"3"}})",
          R"({"service":"gameanalytics","name":"Complete:3:w0","params":{"level":"3","index":"1","time":"13"}})",
      }));
  // 2.5 becomes 3, so halves round up and not to the even 2. The score 10 goes to AppsFlyer as
  // af_score and to GameAnalytics both as the number score and as the text af_score. Firebase does
  // not get it.
  KorvexAnalytics::LogLevelComplete(4, 2, 2.5, 10);
  EXPECT_EQ(
      Events(),
      (Lines{
          R"({"service":"firebase","name":"level_complete","params":{"level":"4","index":"2","time":"3"}})",
          R"({"service":"appsflyer","name":"af_level_achieved","params":{"af_level":"4","af_score":"10"}})",
          R"({"service":"gameanalytics","name":"Complete:4:w0","params":{"score":10,"level":"4","index":"2","time":"3","af_score":"10"}})",
      }));
  // A failed wave is sent to two services, not to AppsFlyer, and the wave number becomes the
  // second part of the progression, w7.
  KorvexAnalytics::LogWaveFail(2, 7);
  EXPECT_EQ(Events(),
            (Lines{
                R"({"service":"firebase","name":"wave_fail","params":{"level":"2","wave":"7"}})",
                R"({"service":"gameanalytics","name":"Fail:2:w7","params":{"level":"2","wave":"7"}})",
            }));
}

TEST_F(AnalyticsFacade, FirebaseParametersKeepTheirOrderAndDropMissingValues) {
  // Losing its sole parameter does not stop an event: x is sent with empty params.
  const AnalyticsParams onlyMissing{{"a", std::nullopt}};
  KorvexAnalytics::LogFirebaseParams("x", &onlyMissing);
  // The order is that of the list and not alphabetical, so zeta stays ahead of alpha. A missing
  // value drops its key, while an empty text is kept.
  const AnalyticsParams mixed{{"zeta", "1"}, {"gone", std::nullopt}, {"alpha", ""}};
  KorvexAnalytics::LogFirebaseParams("y", &mixed);
  // A blank name sends nothing, which is why six calls give five events.
  KorvexAnalytics::LogFirebaseParams("  ", &mixed);
  KorvexAnalytics::LogFirebase("z", "where", std::nullopt);
  KorvexAnalytics::LogFirebase("z", "where", "shop");
  // Here a missing source is sent as an empty text, whereas LogFirebase above drops its missing
  // value.
  KorvexAnalytics::LogButtonClick(std::nullopt);
  EXPECT_EQ(Events(), (Lines{
                          R"({"service":"firebase","name":"x","params":{}})",
                          R"({"service":"firebase","name":"y","params":{"zeta":"1","alpha":""}})",
                          R"({"service":"firebase","name":"z","params":{}})",
                          R"({"service":"firebase","name":"z","params":{"where":"shop"}})",
                          R"({"service":"firebase","name":"button_click","params":{"source":""}})",
                      }));
}

TEST_F(AnalyticsFacade, VirtualCurrencyValuesAreReadInvariantlyOrLeftOut) {
  // The comma groups thousands and the point marks decimals, so the text is read as 1200.5 and
  // sent as both amount and value.
  KorvexAnalytics::LogEarnVirtualCurrency("gem", "1,200.5", "shop");
  KorvexAnalytics::LogEarnVirtualCurrency("gem", "abc", std::nullopt);
  // Blank text leaves out both numbers like abc does, but without a warning, so a single warning
  // is expected below.
  KorvexAnalytics::LogEarnVirtualCurrency("gem", " ", "quest");
  // Spending takes a number and sends it as amount, with no value parameter.
  KorvexAnalytics::LogSpendVirtualCurrency("brick", 3.0, "forge", "sword");
  EXPECT_EQ(
      Events(),
      (Lines{
          R"({"service":"firebase","name":"earn_virtual_currency","params":{"virtual_currency_name":"gem","source":"shop","amount":1200.5,"value":1200.5}})",
          R"({"service":"firebase","name":"earn_virtual_currency","params":{"virtual_currency_name":"gem","source":""}})",
          R"({"service":"firebase","name":"earn_virtual_currency","params":{"virtual_currency_name":"gem","source":"quest"}})",
          R"({"service":"firebase","name":"spend_virtual_currency","params":{"virtual_currency_name":"brick","source":"forge","amount":3.0,"item_name":"sword"}})",
      }));
  EXPECT_EQ(Logged(LogKind::Warning), Lines{"[KorvexAnalytics] earn_virtual_currency: value 'abc' không phải "
                                            "số hợp lệ, bỏ qua param 'value'."});
}

TEST_F(AnalyticsFacade, AnImpressionWithRevenueIsReportedToFirebaseAndAsAdRevenue) {
  // Firebase receives the placement as ad_format. AppsFlyer receives the format as ad_type and the
  // placement under its own name.
  AdImpressionData data{"Admob", "unit-1", "reward_chest_ads", "Rewarded_All", 0.01};
  KorvexAnalytics::LogAdImpression(&data);
  // An empty source is reported as unknown with the Custom network. Firebase falls back to the
  // format Banner for the missing placement and keeps an empty unit name, while AppsFlyer leaves
  // unit and placement out.
  AdImpressionData bare{"", "", "", "Banner", 0.5};
  KorvexAnalytics::LogAdImpression(&bare);
  // Without a revenue neither service gets an event, and a null pointer is accepted in the same
  // way.
  AdImpressionData unpaid{"Admob", "unit-1", "main", "Banner", std::nullopt};
  KorvexAnalytics::LogAdImpression(&unpaid);
  KorvexAnalytics::LogAdImpression(nullptr);
  EXPECT_EQ(
      Events(),
      (Lines{
          R"({"service":"firebase","name":"ad_impression","params":{"ad_platform":"mediation","ad_source":"Admob","ad_unit_name":"unit-1","ad_format":"reward_chest_ads","currency":"USD","value":0.01}})",
          R"({"service":"appsflyer","name":"ad_revenue","params":{"monetization_network":"Admob","mediation_network":"GoogleAdMob","currency":"USD","revenue":0.01,"ad_unit":"unit-1","ad_type":"Rewarded_All","placement":"reward_chest_ads"}})",
          R"({"service":"firebase","name":"ad_impression","params":{"ad_platform":"mediation","ad_source":"unknown","ad_unit_name":"","ad_format":"Banner","currency":"USD","value":0.5}})",
          R"({"service":"appsflyer","name":"ad_revenue","params":{"monetization_network":"unknown","mediation_network":"Custom","currency":"USD","revenue":0.5,"ad_type":"Banner"}})",
      }));
  EXPECT_EQ(Logged(LogKind::Info), (Lines{"[KorvexAnalytics] Logged Ad Revenue: 0.01 USD, network: Admob",
                                          "[KorvexAnalytics] Logged Ad Revenue: 0.5 USD, network: unknown"}));
}

TEST_F(AnalyticsTest, AGameAnalyticsEventBeforeItsStartIsLoggedAsAWarning) {
  StartFirebase();
  KorvexAnalytics::LogStartLevel1();
  // A service that has not started costs a warning and its own event. The Firebase event still
  // goes out.
  EXPECT_EQ(Events(), Lines{R"({"service":"firebase","name":"start_level_1","params":{}})"});
  EXPECT_EQ(Logged(LogKind::Warning),
            Lines{"[KorvexAnalytics] GameAnalytics LogProgression failed: the game-analytics client is not "
                  "initialised"});
}

TEST(AnalyticsMediationNetwork, IsFoundByTheFirstNameThatMatches) {
  // Spaces around a name do not matter, and a name that is empty or matches nothing gives Custom.
  // Admost shares its first four letters with AdMob and must still find its own entry.
  const std::pair<const char*, MediationNetwork> cases[] = {
      {"Google AdMob", MediationNetwork::GoogleAdMob},
      {" AppLovin MAX ", MediationNetwork::ApplovinMax},
      {"ironSource", MediationNetwork::IronSource},
      {"", MediationNetwork::Custom},
      {"Meta Audience", MediationNetwork::Custom},
      {"Admost", MediationNetwork::Admost},
      {"Yandex", MediationNetwork::Yandex},
      {"somebody", MediationNetwork::Custom},
  };
  for (const auto& [name, network] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(KorvexAnalytics::GetMediationNetworkFromAdNetwork(name), network);
  }
}

TEST_F(AnalyticsFacade, GameAnalyticsProgressionTakesOnlyTheFirstPartWhenTheSecondIsBlank) {
  const AnalyticsParams fields{{"k", "v"}};
  // With a blank second part the name is Start:5, and the score and the fields are dropped as
  // well. The next call has w1 and keeps both.
  GameAnalyticsUtils::LogProgression(GaProgressionStatus::Start, "5", "", "", 10, &fields);
  GameAnalyticsUtils::LogProgression(GaProgressionStatus::Fail, "5", "w1", "", 10, &fields);
  // A blank first part sends nothing, even though the second is given.
  GameAnalyticsUtils::LogProgression(GaProgressionStatus::Complete, "", "w1", "", std::nullopt, nullptr);
  EXPECT_EQ(Events(), (Lines{
                          R"({"service":"gameanalytics","name":"Start:5","params":{}})",
                          R"({"service":"gameanalytics","name":"Fail:5:w1","params":{"score":10,"k":"v"}})",
                      }));
}

}  // namespace
}  // namespace Korvex::SDK::tests
