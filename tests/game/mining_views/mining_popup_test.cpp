/*
 * Opens the mining popup and the odds popup over the mine and checks their texts and how the popup
 * holds the mining session. Views open asynchronously, so the tests let half a second of frames
 * run before touching one. Depths are written straight into the save, after which the view is told
 * to refresh or show itself. The last test needs no scene and calls the weight and countdown
 * helpers directly.
 */
#include <gtest/gtest.h>

#include "game/data/signals/game_signal.h"
#include "game/mining/views/mine_world_frame_ui.h"
#include "game/mining/views/mining_popup.h"
#include "game/mining/views/mining_rarity_popup.h"
#include "tests/game/mining_views/mining_view_fixture.h"

namespace Games::tests {
namespace {

// Adds to the mine fixture a count of session-closed signals, which separates an ordinary close
// from a refused one or a quit.
class MiningPopupTest : public MiningViewTest {
 protected:
  void SetUp() override {
    MiningViewTest::SetUp();
    GameSignal::Game::Mining::OnSessionClosed.Add(this, &MiningPopupTest::CountClosed);
  }
  void TearDown() override {
    // The signal outlives the test, so the handler must be removed before this object goes away.
    GameSignal::Game::Mining::OnSessionClosed.Remove(this, &MiningPopupTest::CountClosed);
    MiningViewTest::TearDown();
  }
  void CountClosed() { ++closed; }

  // Opens the popup and starts its session through Init. The callback writes to a local by
  // reference, so the frames that let it run are spent here, while that local still exists.
  MiningPopup& OpenPopup() {
    MiningPopup* opened = nullptr;
    MiningPopup::OpenViewAsync([&](MiningPopup& popup) {
      popup.Init();
      opened = &popup;
    });
    Frames(0.5f);
    EXPECT_NE(opened, nullptr);
    return *opened;
  }
  std::string TextOf(MiningPopup& popup, std::string_view path) {
    engine::Object* o = popup.Owner().Find(path);
    engine::Text* text = o ? o->Get<engine::Text>() : nullptr;
    return text ? std::string(text->Value()) : "<none>";
  }

  int closed = 0;
};

TEST_F(MiningPopupTest, ThePopupHoldsTheSessionFromItsInitToItsClose) {
  MiningPopup& popup = OpenPopup();
  EXPECT_TRUE(controller->IsSessionActive());
  EXPECT_TRUE(world->miningViewObject->ActiveSelf());
  EXPECT_TRUE(popup.miningRenderImage->Texture() != 0);
  EXPECT_EQ(TextOf(popup, "header/depthBar/currentLevelText"), "10/100");
  EXPECT_EQ(TextOf(popup, "header/band/mineLevelText"), "Lvl 1");
  EXPECT_EQ(TextOf(popup, "MineWorldFrameUI/maxGeneratedDepthText"), "Depth 10");
  // 10 of the 100 rows in the first band.
  EXPECT_NEAR(popup.depthFilldeImage->FillAmount(), 0.1f, 1e-6f);
  Tap(popup.closeButton->Owner());
  Frames(0.5f);
  EXPECT_FALSE(controller->IsSessionActive());
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(popup.Owner().ActiveSelf());
}

TEST_F(MiningPopupTest, CloseWhileTheDiggerWorksSaysSoAndStaysOpen) {
  MiningPopup& popup = OpenPopup();
  const int x = Save().PlayerGridX;
  *Save().GetCell(x, 2) = MiningCellSave::CreateResourceBlock(MiningResourceType::Silver);
  world->OnCellClicked({x, 2});
  ASSERT_TRUE(controller->IsBusy());
  popup.OnClickCloseButton();
  Frame();
  EXPECT_EQ(ToastText(), " IsBusy !");
  EXPECT_TRUE(popup.Owner().ActiveSelf());
  EXPECT_TRUE(controller->IsSessionActive());
  EXPECT_EQ(closed, 0);
}

TEST_F(MiningPopupTest, QuittingWithTheMineOpenStartsNoFight) {
  MiningPopup& popup = OpenPopup();
  // The quit notice has to come before the popup is deactivated; the session then ends without the
  // closed signal that an ordinary close sends.
  engine::World::NotifyQuit();
  popup.Owner().SetActive(false);
  EXPECT_EQ(closed, 0);
  EXPECT_FALSE(popup.SessionStartedByThisPopup());
}

TEST_F(MiningPopupTest, TheDepthTextsFollowThePreviewRowThroughTheBands) {
  MiningPopup& popup = OpenPopup();
  struct Case {
    int deepest;
    const char* depth;
    const char* band;
    float fill;
  };
  // The fill is measured inside the band, not from the surface: with the first band ending at 100,
  // depth 150 is (150 - 100) / (200 - 100) = 0.5, where 150/200 would give 0.75. The deepest band
  // is full at 1200.
  const Case cases[] = {{150, "150/200", "Lvl 2", 0.5f}, {1200, "1200/1200", "Lvl 5", 1}};
  for (const Case& c : cases) {
    Save().MaxGeneratedDepth = c.deepest;
    popup.RefreshView();
    EXPECT_EQ(TextOf(popup, "header/depthBar/currentLevelText"), c.depth);
    EXPECT_EQ(TextOf(popup, "header/band/mineLevelText"), c.band);
    EXPECT_EQ(TextOf(popup, "MineWorldFrameUI/maxGeneratedDepthText"), fmt::format("Depth {}", c.deepest));
    EXPECT_NEAR(popup.depthFilldeImage->FillAmount(), c.fill, 1e-6f);
  }
}

TEST_F(MiningPopupTest, TheOddsShowTheRawWeightsOfThisBandAndTheNext) {
  OpenPopup();
  // Set before the popup opens, because Show picks the two bands from the depth: 150 lies in level
  // 2, so level 3 is next.
  Save().MaxGeneratedDepth = 150;
  MiningRarityPopup* odds = nullptr;
  MiningRarityPopup::OpenViewAsync([&](MiningRarityPopup& popup) {
    popup.Show();
    odds = &popup;
  });
  Frames(0.5f);
  ASSERT_NE(odds, nullptr);
  EXPECT_EQ(odds->currentLevelText->Value(), "Lvl 2");
  EXPECT_EQ(odds->nextLevelText->Value(), "Lvl 3");
  // Name, this band's weight, next band's weight. A weight of 40 reads as 40.00% without being
  // divided by the band's total.
  const char* expected[3][3] = {
      {"Bronze", "40.00%", "25.00%"}, {"Silver", "25.00%", "25.00%"}, {"Gold", "15.00%", "20.00%"}};
  ASSERT_EQ(odds->rarityElementUIList.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    MiningRarityElementUI& row = *odds->rarityElementUIList[i];
    EXPECT_EQ(row.nameRateText->Value(), expected[i][0]);
    EXPECT_EQ(row.currentRateText->Value(), expected[i][1]);
    EXPECT_EQ(row.nextRateText->Value(), expected[i][2]);
  }
  // The deepest band is its own next.
  Save().MaxGeneratedDepth = 1200;
  // An open popup does not need reopening; Show fills it again from the changed depth.
  odds->Show();
  EXPECT_EQ(odds->currentLevelText->Value(), "Lvl 5");
  EXPECT_EQ(odds->nextLevelText->Value(), "Lvl 5");
}

TEST(MiningPopupTexts, WeightsAndCountdownsReadAsWritten) {
  MiningSpawnLevelConfig band;
  // Only the first entry counts. A negative weight is ignored, not subtracted (7 - 4 would be 3),
  // and so are cells that are walkable or blocks that are not resources. A resource without an
  // entry, or no band at all, weighs 0.
  band.Entries = {{MiningCellState::Block, MiningBlockType::Resource, MiningResourceType::Gold, 7},
                  {MiningCellState::Block, MiningBlockType::Resource, MiningResourceType::Gold, -4},
                  {MiningCellState::Walkable, MiningBlockType::Resource, MiningResourceType::Gold, 9},
                  {MiningCellState::Block, MiningBlockType::Empty, MiningResourceType::Gold, 5}};
  EXPECT_EQ(MiningRarityPopup::GetResourceSpawnWeight(&band, MiningResourceType::Gold), 7);
  EXPECT_EQ(MiningRarityPopup::GetResourceSpawnWeight(&band, MiningResourceType::Silver), 0);
  EXPECT_EQ(MiningRarityPopup::GetResourceSpawnWeight(nullptr, MiningResourceType::Gold), 0);
  const std::pair<int, const char*> weights[] = {{55, "55.00%"}, {0, "0.00%"}, {-3, "0.00%"}};
  for (const auto& [weight, text] : weights) EXPECT_EQ(MiningRarityPopup::FormatDisplayWeight(weight), text);
  // Hours are dropped.
  const std::pair<int, const char*> countdowns[] = {
      {300, "05:00"}, {3725, "02:05"}, {59, "00:59"}, {0, ""}, {-2, ""}};
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds, shown as 02:05. Zero and negative times give
  // an empty text, not 00:00.
  for (const auto& [seconds, text] : countdowns) EXPECT_EQ(MineWorldFrameUI::FormatCountdown(seconds), text);
}

}  // namespace
}  // namespace Games::tests
