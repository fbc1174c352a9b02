/*
 * Drives the gameplay overlays through game signals, taps and direct calls, then reads the banner,
 * the power text, the skill bar and the open tab. The fixture builds the tab screens and the
 * overlays on one screen, opens the gameplay tab and enters the campaign, so a test starts from a
 * live campaign view. Timed behaviour is checked by running frames for a given number of seconds,
 * and layout is read after a frame has placed the views. Skills are registered with the controller
 * by raw pointer, so a test's skill has to leave the controller before it goes out of scope.
 */
#include <string>

#include <gtest/gtest.h>

#include "game/battle/skills/battle_skill_base.h"
#include "game/battle/skills/battle_skill_controller.h"
#include "game/data/signals/game_signal.h"
#include "game/screens/overlays/battle_skill_ui.h"
#include "game/screens/overlays/campaign_gameplay_ui.h"
#include "game/screens/overlays/dungeon_gameplay_ui.h"
#include "game/screens/overlays/gameplay_ui.h"
#include "game/screens/overlays/player_power_delta_banner_ui.h"
#include "game/screens/tabs/screen_manager.h"
#include "scenes/overlays/battle_overlays.h"
#include "scenes/screens/tabs/tab_screens.h"
#include "tests/game/screens_hud/hud_fixture.h"

namespace Games::tests {
namespace {

// A skill that counts its casts and is ready at once.
class ReadySkill : public BattleSkillBase {
 public:
  // With the cooldown cleared here and CanCast always true, the skill itself never refuses a cast
  // at the start of a test.
  ReadySkill() : BattleSkillBase(BattleSkillPriority::Pet, BattleSkillType::Pet, 0, 4) { ResetCooldown(0); }
  std::string Icon() const override { return "glyph_skill"; }
  bool CanCast() override { return true; }
  int casts = 0;

 protected:
  void OnCast() override { ++casts; }
};

// The tab screens with the overlays beside them, the gameplay tab open, and a skill controller.
class BattleOverlaysTest : public HudTest {
 protected:
  // Templates are registered before anything is built from them. The gameplay tab opens before the
  // campaign is entered, and the closing frame lets the new views settle before a test reads them.
  void SetUp() override {
    HudTest::SetUp();
    scenes::screens::RegisterTabScreens();
    scenes::overlays::RegisterBattleOverlayTemplates();
    skills = &engine::Object::Create("BattleSkillController").Add<BattleSkillController>();
    scenes::screens::BuildTabScreens(*screen);
    overlays = scenes::overlays::BuildBattleOverlays(*screen, 930, 140).Get<GameplayUI>();
    Overlays();
    tabs = ScreenManager::Instance();
    tabs->OpenScreen(ScreenType::GamePlayScreen);
    overlays->Enter(GameplayUI::GameplayType::Campaign);
    Frame();
  }
  // A failed ASSERT leaves a test before its own UnregisterSkill, so the controller is emptied
  // here as well, ahead of the base teardown.
  void TearDown() override {
    skills->ClearSkills();
    HudTest::TearDown();
  }
  engine::Object* Banner() const { return overlays->campaignUI->waveResultTextObj.Get(); }
  // Asks for activity in the whole hierarchy, so a banner under a hidden parent counts as not
  // shown.
  bool BannerShown() const { return Banner()->ActiveInHierarchy(); }
  std::string BannerText() const { return overlays->campaignUI->waveResultText->Value(); }
  PlayerPowerDeltaBannerUI& Power() const { return *screen->GetInChildren<PlayerPowerDeltaBannerUI>(); }
  BattleSkillUI& Bar() const { return *screen->GetInChildren<BattleSkillUI>(); }

  GameplayUI* overlays = nullptr;
  ScreenManager* tabs = nullptr;
  BattleSkillController* skills = nullptr;
};

TEST_F(BattleOverlaysTest, AWaveResultNamesTheNextStageOneBased) {
  // Level and wave arrive zero-based and both gain one in the text: level 3, wave 0 reads 4-1, and
  // level 0, wave 4 reads 1-5.
  const struct {
    bool win;
    int level, wave;
    const char* text;
  } cases[] = {
      {true, 3, 0, "<color=#00E676>You won the battle!</color>\nProceeding to 4-1"},
      {false, 0, 4, "<color=#FF5252>You lost the battle!</color>\nReturning to 1-5"},
  };
  for (const auto& c : cases) {
    GameSignal::Mode::OnCampaignWaveResult.Dispatch(c.win, c.level, c.wave);
    EXPECT_TRUE(BannerShown());
    EXPECT_EQ(BannerText(), c.text);
  }
}

TEST_F(BattleOverlaysTest, ASecondResultRestartsTheBannersTwoSeconds) {
  GameSignal::Mode::OnCampaignWaveResult.Dispatch(true, 0, 1);
  // The second result comes at 1.5 s. At 3.0 s the first one's two seconds are long over, yet the
  // banner stands because the second is 1.5 s old; 0.6 s later it is 2.1 s old and gone.
  Frames(1.5f);
  GameSignal::Mode::OnCampaignWaveResult.Dispatch(false, 0, 0);
  Frames(1.5f);
  EXPECT_TRUE(BannerShown());
  EXPECT_NE(BannerText().find("Returning to 1-1"), std::string::npos);
  Frames(0.6f);
  EXPECT_FALSE(BannerShown());
}

TEST_F(BattleOverlaysTest, AResultOnAnotherTabShowsNothingThenOrLater) {
  tabs->OpenScreen(ScreenType::ShopScreen);
  GameSignal::Mode::OnCampaignWaveResult.Dispatch(true, 0, 1);
  EXPECT_FALSE(BannerShown());
  // A hidden tab alone would make the check above pass. Coming back to the gameplay tab shows that
  // the result was dropped and not kept for later.
  tabs->OpenScreen(ScreenType::GamePlayScreen);
  Frame();
  EXPECT_FALSE(BannerShown());
}

TEST_F(BattleOverlaysTest, TheDungeonOverlayReplacesTheCampaignsAndOutlivesHiddenTabs) {
  overlays->Enter(GameplayUI::GameplayType::Dungeon);
  EXPECT_FALSE(overlays->campaignUI->Owner().ActiveSelf());
  // A dungeon run's waves show no banner: the campaign overlay no longer listens.
  GameSignal::Mode::OnCampaignWaveResult.Dispatch(true, 0, 1);
  EXPECT_FALSE(BannerShown());
  // Hiding the tabs must not take the exit button along, or a player in a dungeon run would have
  // no button to leave by.
  tabs->HideAll();
  EXPECT_TRUE(engine::EventSystem::IsReachable(overlays->dungeonUI->exitButton->Owner()));
  overlays->Exit();
  EXPECT_FALSE(overlays->dungeonUI->Owner().ActiveSelf());
  EXPECT_EQ(overlays->CurrentGameplay(), nullptr);
  // Exit leaves no current gameplay, and the campaign can be entered again from that state.
  overlays->Enter(GameplayUI::GameplayType::Campaign);
  EXPECT_TRUE(overlays->campaignUI->Owner().ActiveSelf());
}

// A dungeon's ground reaches the tab bar, with the inventory and the forge hidden: the skill bar sits just
// above the bar there, and back at the inventory's edge in the campaign.
TEST_F(BattleOverlaysTest, TheSkillBarSitsAtTheFootOfTheGroundThatShows) {
  // Both helpers measure world rectangles at the moment of the call, so the same lambda gives the
  // new position after a mode change and a frame.
  auto bottom = [this] { return Bar().Owner().Rect()->WorldRect().Min().y; };
  auto tabsTop = [this] {
    return screen->GetInChildren<scenes::kit::Tabs>()->Owner().Rect()->WorldRect().Max().y;
  };
  // Keeps the campaign position for the return check at the end. The bar's lower edge is 14 above
  // the field's foot, and the tab bar's top is kTabBarHeight above the screen's foot, so the gap
  // is 930 + 14 - kTabBarHeight.
  const float campaign = bottom();
  // The field's foot is 930 above the screen's foot, where the tab bar stands.
  EXPECT_NEAR(campaign - tabsTop(), 930 + 14 - scenes::kit::kTabBarHeight, 1);
  overlays->Enter(GameplayUI::GameplayType::Dungeon);
  tabs->HideAll();
  // The bar's place is read after a frame, once the switch of overlay and the hidden tabs have
  // taken effect.
  Frame();
  EXPECT_GT(bottom(), tabsTop());
  EXPECT_LT(bottom(), tabsTop() + 40);
  overlays->Enter(GameplayUI::GameplayType::Campaign);
  Frame();
  EXPECT_FLOAT_EQ(bottom(), campaign);
}

TEST_F(BattleOverlaysTest, TheExitButtonEndsTheRunAndOpensTheDungeonTab) {
  overlays->Enter(GameplayUI::GameplayType::Dungeon);
  Frame();
  // One tap has to do both jobs: end the run, which clears the current gameplay, and bring up the
  // dungeon tab.
  Tap(overlays->dungeonUI->exitButton->Owner());
  EXPECT_EQ(tabs->CurrentTabIndex(), ScreenManager::DungeonTabIndex);
  EXPECT_EQ(overlays->CurrentGameplay(), nullptr);
  EXPECT_FALSE(overlays->dungeonUI->Owner().ActiveSelf());
}

TEST_F(BattleOverlaysTest, APowerChangeFlashesItsSignedAmount) {
  // A gain carries a plus sign and the short form, 1500 giving +1.50K; a loss keeps its minus
  // sign. The green channel alone tells the two colours apart, 233 against 73.
  const struct {
    int delta;
    bool show;
    const char* text;
    engine::Color color;
  } cases[] = {
      {1500, true, "<sprite index=0>+1.50K", {167 / 255.0f, 233 / 255.0f, 64 / 255.0f}},
      {-200, true, "<sprite index=0>-200", {1, 73 / 255.0f, 73 / 255.0f}},
  };
  // The second change arrives while the first text still shows and must replace both its words and
  // its colour.
  for (const auto& c : cases) {
    GameSignal::Game::Power::OnPowerChanged.Dispatch(5000, c.delta, c.show);
    ASSERT_TRUE(Power().deltaTextObj->ActiveSelf()) << c.delta;
    EXPECT_EQ(Power().deltaText->Value(), c.text);
    EXPECT_EQ(Power().deltaText->GetColor().g, c.color.g);
  }
  Frames(1.6f);
  EXPECT_FALSE(Power().deltaTextObj->ActiveSelf());
  // Two ways to stay silent: a real change with the show flag off, and a change of zero even with
  // the flag on.
  GameSignal::Game::Power::OnPowerChanged.Dispatch(5000, 300, false);
  GameSignal::Game::Power::OnPowerChanged.Dispatch(5000, 0, true);
  EXPECT_FALSE(Power().deltaTextObj->ActiveSelf());
}

TEST_F(BattleOverlaysTest, ATapCastsOnlyWhileAutoCastIsOffAndAnEmptySlotOpensTheCompanions) {
  // Auto-cast goes off before the skill is registered; otherwise the controller could cast it
  // first and the count would no longer be the tap's own.
  skills->SetAutoSkill(false);
  ReadySkill skill;
  skills->RegisterSkill(&skill);
  // The new slot views take their places in the row.
  Frame();
  ASSERT_EQ(Bar().ActiveSlots().size(), skills->VisibleSlots().size());
  engine::Object& first = Bar().ActiveSlots()[0]->myButton->Owner();
  Tap(first);
  EXPECT_EQ(skill.casts, 1);
  // A fill of 1 right after the cast is the cooldown at its full length.
  EXPECT_EQ(Bar().ActiveSlots()[0]->fillSkillImage->FillAmount(), 1);

  Tap(Bar().autoButton->Owner());
  EXPECT_TRUE(skills->IsAutoSkill());
  EXPECT_TRUE(Bar().autoButton->IsSelect());
  // The skill is made ready again, so auto-cast is the one reason left for the click below to be
  // refused. The handler is called directly, with no frame between in which the controller could
  // cast by itself.
  skill.ResetCooldown(0);
  skills->SetAutoSkill(true);
  Bar().ActiveSlots()[0]->OnClickCastButton();
  EXPECT_EQ(skill.casts, 1);

  // Slot 1 holds no skill, and its tap opens the companions even though auto-cast is on.
  Tap(Bar().ActiveSlots()[1]->myButton->Owner());
  EXPECT_EQ(ScreenManager::currentScreenType(), ScreenType::CompanionScreen);
  // The skill lives on this test's stack, so the controller must let go of it before the test
  // returns.
  skills->UnregisterSkill(&skill);
}

TEST_F(BattleOverlaysTest, FewerSlotsReturnTheLastViewsAndKeepTheFirst) {
  Bar().SyncSlotCount(3);
  // Plain pointers are kept from before the shrink. The first must still be the same view
  // afterwards, and the second must still exist, switched off and not destroyed, for the last
  // check to read it.
  BattleSkillSlotUI* first = Bar().ActiveSlots()[0].Get();
  engine::Object* second = &Bar().ActiveSlots()[1]->Owner();
  Bar().SyncSlotCount(1);
  ASSERT_EQ(Bar().ActiveSlots().size(), 1u);
  EXPECT_EQ(Bar().ActiveSlots()[0].Get(), first);
  EXPECT_FALSE(second->ActiveSelf());
}

}  // namespace
}  // namespace Games::tests
