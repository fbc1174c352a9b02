/*
 * Plays the sample panel, the sample interstitial rules and the collapsible banner panel against a
 * working ads manager. Buttons are pressed by dispatching the click event of the object found at a
 * path, and Frames and RunFor move the clock, so capping intervals and rewarded videos pass in
 * simulated seconds. An ad on screen is reached through Card and closed by the test, followed by a
 * short run in which the close is handled.
 */
#include <string>

#include "platform/canvas/button.h"
#include "platform/scene/object.h"
#include "platform/storage/preference_store.h"
#include "sdk/ads_example.h"
#include "sdk/example.h"
#include "sdk/firebase_remote_config_utils.h"
#include "sdk/korvex_sdk_root.h"
#include "sdk/runtime_collapsible_ui.h"
#include "tests/sdk/ads_manager_fixture.h"

using namespace Korvex::SDK;
using Korvex::SDK::tests::AdsManagerTest;

namespace {
void Press(engine::Object& root, const char* path) {
  engine::Object* object = root.Find(path);
  // A failed assertion leaves this helper but not the calling test, which goes on without the
  // click. The path in the message tells which press was lost.
  ASSERT_NE(object, nullptr) << path;
  object->Get<engine::Button>()->OnClick().Dispatch();
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}
}  // namespace

TEST_F(AdsManagerTest, TheSamplePanelCallsTheManagerAndReportsEachOutcome) {
  StartAds();
  engine::Object& host = engine::Object::Create("AdsExample");
  auto& panel = host.Add<AdsExample>();
  Frames(1);
  EXPECT_EQ(panel.StatusLog(), AdsExample::ReadyStatus);
  // Its capping: a 60 s interval over a clock that started at 0.
  EXPECT_FALSE(Capping().IsCappingReady(AdUnitType::Interstitial));

  Press(host, "AdsExampleCanvas/area/content/levels/levelDownButton");
  EXPECT_EQ(panel.CurrentLevel(), 1);
  Press(host, "AdsExampleCanvas/area/content/levels/levelUpButton");
  EXPECT_EQ(panel.CurrentLevel(), 2);

  // Stays inside the 60 s interval, so the press below is refused and the panel reports a failure.
  RunFor(59);
  Press(host, "AdsExampleCanvas/area/content/showInterstitialButtonRow/showInterstitialButton");
  EXPECT_TRUE(Contains(panel.StatusLog(), "Interstitial thất bại")) << panel.StatusLog();
  EXPECT_EQ(panel.StatusLog().front(), '[');

  Press(host, "AdsExampleCanvas/area/content/showRewardedButtonRow/showRewardedButton");
  EXPECT_TRUE(Contains(panel.StatusLog(), "Đang mở quảng cáo video nhận thưởng...")) << panel.StatusLog();
  // The reward is reported while the card is still open, so the check comes before Close.
  RunFor(3.2);
  EXPECT_TRUE(Contains(panel.StatusLog(), "Tặng quà: +100 Gold!")) << panel.StatusLog();
  Card()->Close();
  RunFor(0.2);

  // Nothing serves native pages in the shipped configuration.
  Press(host, "AdsExampleCanvas/area/content/showNativeButtonRow/showNativeButton");
  EXPECT_TRUE(Contains(panel.StatusLog(), "Hiển thị Native Ad lỗi")) << panel.StatusLog();
}

TEST_F(AdsManagerTest, TheSampleRulesRefuseEveryInterstitialWhileNothingWritesTheLevel) {
  engine::World::RegisterScene("Loading", [] {
    BuildKorvexSdkRoot();
    engine::Object::Create("Example").Add<Example>();
  });
  engine::World::LoadSceneNow("Loading");
  // Gives the remote configuration time to complete. The sample adds its rules on that completion,
  // so an earlier count would find fewer.
  Frames(40);
  AdsManager& ads = *AdsManager::Instance();
  ASSERT_TRUE(FirebaseRemoteConfigUtils::Instance()->IsRemoteConfigReady());
  // The remote banner rule and the five of one completion.
  ASSERT_EQ(ads.Conditions().size(), 6u);
  // No level has been stored yet, so this is the default.
  EXPECT_EQ(Example::GetLevel(), 1);
  Outcome outcome;
  RunFor(125);
  ads.ShowInterstitial("inter_done_dungeon_dragon", 1, outcome.Success(), outcome.Fail());
  EXPECT_EQ(outcome.fail, 1);
  // No time passes between the refused call and the next one, so the level, raised from 1 to 3, is
  // what lets the second through and not the capping interval.
  engine::PreferenceStore::Main().SetInt("Level", 3);
  ads.ShowInterstitial("inter_done_dungeon_dragon", 3, outcome.Success(), outcome.Fail());
  ASSERT_NE(Card(), nullptr);
  Card()->Close();
  RunFor(0.2);

  // A second completion registers five more rules, each like its twin.
  FirebaseRemoteConfigUtils::Instance()->OnFetchCompleted.Dispatch(true);
  // 6 + 5 = 11: the completion adds the five sample rules again but not the remote banner rule.
  EXPECT_EQ(ads.Conditions().size(), 11u);

  // A return from the background asks for an app-open ad, unless a full-screen ad is on screen.
  RunFor(11);
  ads.ShowRewardedVideo("pet_summon_ads", 1, {}, {});
  // The pair of calls stands for leaving the app and coming back. The rewarded card is still open
  // here, so it must remain the card on screen.
  engine::World::NotifyPause(true);
  engine::World::NotifyPause(false);
  RunFor(0.2);
  EXPECT_EQ(Card()->Kind(), engine::AdCardKind::Rewarded);
  Card()->Close();
  RunFor(11);
  engine::World::NotifyPause(true);
  engine::World::NotifyPause(false);
  ASSERT_NE(Card(), nullptr);
  EXPECT_EQ(Card()->Kind(), engine::AdCardKind::AppOpen);
}

TEST_F(AdsManagerTest, TheCollapsiblePanelKeepsRoomForANativeBanner) {
  EXPECT_NEAR(RuntimeCollapsibleUI::PanelHeight(1080, 160, 0, 1), 1080 / 1.77f + 130 + 60, 0.01f);
  // A density of 0 is treated like 160: 1080 / 1.77 = 610.2, and 610.2 + 130 + 60 = 800.2, as
  // above.
  EXPECT_NEAR(RuntimeCollapsibleUI::PanelHeight(1080, 0, 0, 1), 800.2f, 0.1f);
  // At density 320 the width of 1080 counts as 540. 540 / 1.77 + 130 = 435.1, doubled is 870.2,
  // plus 40 is 910.2, halved by the last argument is 455.1, and the fixed 60 gives 515.1.
  EXPECT_NEAR(RuntimeCollapsibleUI::PanelHeight(1080, 320, 40, 2), (40 + 2 * (540 / 1.77f + 130)) / 2 + 60,
              0.01f);

  int toggles = 0;
  RuntimeCollapsibleUI& ui = RuntimeCollapsibleUI::Create([&] { ++toggles; });
  engine::Object& root = ui.Owner();
  EXPECT_EQ(root.Name(), "Korvex_NativeCollapsibleUI");
  EXPECT_EQ(root.GetScene(), &engine::World::PersistentScene());
  engine::Object* panel = root.Find("Bg_Panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_NEAR(panel->Rect()->Size().y, 800.2f, 0.1f);
  Press(root, "Bg_Panel/Btn_Toggle");
  EXPECT_EQ(toggles, 1);
  ui.SetVisible(false);
  // Hiding deactivates the root and does not destroy it, so the same panel can be shown again.
  EXPECT_FALSE(root.ActiveSelf());
}
