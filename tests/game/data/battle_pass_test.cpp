/*
 * Checks when battle pass milestones open, how their free and premium tracks are claimed, and that
 * the shipped pass fits the campaign. The first tests use a small table written in the setup and
 * move the player by writing the progress data, from which the pass works out whether a milestone
 * is reached. A claim then grants the rewards, stores the milestone's id for that track and raises
 * two signals. The last test reads the shipped tables instead and compares the two row by row.
 */
#include <vector>

#include <gtest/gtest.h>

#include "game/battle/campaign/so_campaign_data.h"
#include "game/data/battle_pass/so_battle_pass_data.h"
#include "game/data/dungeon/so_dungeon_data.h"
#include "game/data/player/player_model.h"
#include "game/data/signals/game_signal.h"
#include "game/data/time/game_time.h"
#include "tests/game/data/table_fixture.h"

namespace Games {
namespace {

using Scripts::Model::PlayerModel;

// Milestone 1 at level 3, wave 1 (shown): free 0 bricks and 5 bones, premium 7 gems and a zombie key.
// Milestone 2 at level 0, wave 0, which counts as the first stage.
class BattlePassTest : public tests::TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    // Game time is pinned before the tables load, so the result does not depend on the day the
    // test runs.
    TimeCustom::GameTime::SetNow(1'800'000'000);
    LoadTables({{"SODungeonData", "{}"}, {"SOBattlePassData", R"({"listReward": [
                  {"id": 1, "level": 3, "wave": 1,
                   "freeRewards": [{"RewardType": "Brick", "amountRw": 0}, {"RewardType": "Bone", "amountRw": 5}],
                   "premiumRewards": [{"RewardType": "Gem", "amountRw": 7},
                                      {"RewardType": "DungeonKeyZombie", "amountRw": 1}]},
                  {"id": 2, "level": 0, "wave": 0}],
                  "CanClaimSprite": "go", "CanNotClaimSprite": "lock", "ClaimedSprite": "done"})"}});
    pass_ = SOBattlePassData::Instance();
    ASSERT_NE(pass_, nullptr);
    ASSERT_EQ(pass_->listReward.size(), 2u);
  }

  // Takes zero-based progress, while the table holds the numbers shown to players: the milestone
  // at level 3, wave 1 opens at SetStage(2, 0).
  void SetStage(int level, int wave) {
    PlayerModel::ProgressData().CurrentLevel = level;
    PlayerModel::ProgressData().CurrentWave = wave;
  }

  // Takes a position in the list, not an id: Milestone(0) has id 1. The pointer leads into the
  // pass's own list and holds only as long as that list is not changed.
  const BattlePassMilestoneData* Milestone(size_t i) const { return &pass_->listReward[i]; }

  SOBattlePassData* pass_ = nullptr;
};

TEST_F(BattlePassTest, AMilestoneIsReachedFromItsStageOn) {
  struct Case {
    int level, wave;
    bool reached;
  };
  // The level is compared before the wave. Level 1 with wave 9 is still short of level 2, wave 0,
  // and level 5 with wave 0 is past it although its wave is no higher.
  for (const Case& c : {Case{1, 9, false}, Case{2, 0, true}, Case{2, 4, true}, Case{5, 0, true}}) {
    SetStage(c.level, c.wave);
    EXPECT_EQ(pass_->IsReached(Milestone(0)), c.reached) << c.level << "/" << c.wave;
    EXPECT_TRUE(pass_->IsReached(Milestone(1)));
  }
  // A null milestone is accepted and counts as not reached, so it cannot be claimed.
  EXPECT_FALSE(pass_->IsReached(nullptr));
  EXPECT_EQ(pass_->GetStatus(nullptr, BattlePassRank::Free), StatusRewardBattlePass::CanNotClaim);
}

TEST_F(BattlePassTest, EachTrackIsClaimedOnceAndGrantsItsRewards) {
  std::vector<BattlePassRank> claimed;
  int refreshes = 0;
  GameSignal::BattlePass::OnClaimRewardBattlePass.Add([&](BattlePassRank rank) { claimed.push_back(rank); });
  GameSignal::BattlePass::OnRefreshViewBattlePass.Add([&] { ++refreshes; });

  // One level short: the claim is refused, and the lists checked further down show that it raised
  // no signal.
  SetStage(1, 9);
  EXPECT_FALSE(pass_->ClaimReward(Milestone(0), BattlePassRank::Free));
  // GetColor returns the sprite name that the table gives for a status, here CanNotClaimSprite.
  EXPECT_EQ(pass_->GetColor(pass_->GetStatus(Milestone(0), BattlePassRank::Free)), "lock");

  SetStage(2, 0);
  EXPECT_EQ(pass_->GetStatus(Milestone(0), BattlePassRank::Premium), StatusRewardBattlePass::CanClaim);
  EXPECT_TRUE(pass_->ClaimReward(Milestone(0), BattlePassRank::Premium));
  EXPECT_FLOAT_EQ(PlayerModel::PlayerGem().Value(), 7);
  // One key comes from the reward; the other two were there before the claim.
  EXPECT_EQ(SODungeonData::Instance()->GetCurrentKeyCount(BattleType::DungeonZombie), 3);
  EXPECT_EQ(pass_->GetStatus(Milestone(0), BattlePassRank::Premium), StatusRewardBattlePass::Claimed);
  EXPECT_EQ(pass_->GetColor(StatusRewardBattlePass::Claimed), "done");
  // The tracks are kept apart, so claiming premium leaves free open on the same milestone.
  EXPECT_EQ(pass_->GetStatus(Milestone(0), BattlePassRank::Free), StatusRewardBattlePass::CanClaim);

  EXPECT_TRUE(pass_->ClaimReward(Milestone(0), BattlePassRank::Free));
  // The repeat is refused and grants nothing: bones stay at 5 and not 10.
  EXPECT_FALSE(pass_->ClaimReward(Milestone(0), BattlePassRank::Free));
  EXPECT_FLOAT_EQ(PlayerModel::PlayerBone().Value(), 5);
  EXPECT_FLOAT_EQ(PlayerModel::PlayerBrick().Value(), 0);
  EXPECT_EQ(claimed, (std::vector<BattlePassRank>{BattlePassRank::Premium, BattlePassRank::Free}));
  // Of the four claims tried so far two succeeded, and only those raised the signals.
  EXPECT_EQ(refreshes, 2);

  // The second milestone lists no rewards, yet both of its tracks still count as claimable until
  // each is claimed.
  EXPECT_TRUE(pass_->CanClaimAnyReward());
  EXPECT_TRUE(pass_->ClaimReward(Milestone(1), BattlePassRank::Free));
  EXPECT_TRUE(pass_->ClaimReward(Milestone(1), BattlePassRank::Premium));
  EXPECT_FALSE(pass_->CanClaimAnyReward());

  // Claims survive a restart.
  const BattlePassDataSave restarted = BattlePassDataSave::Create();
  // The save keeps milestone ids, not list positions, in a separate list for each track.
  EXPECT_EQ(restarted.ClaimedFree, (std::vector<int>{1, 2}));
  EXPECT_EQ(restarted.ClaimedPremium, (std::vector<int>{1, 2}));
}

using BattlePassShippedContentTest = tests::ShippedContentTest;

// One milestone per campaign level, to the campaign's last, at a wave the level has; ids unique, stages
// in order, each track granting something.
TEST_F(BattlePassShippedContentTest, MilestonesFollowTheCampaign) {
  SOBattlePassData* pass = SOBattlePassData::Instance();
  const SOCampaignData* campaign = SOCampaignData::Instance();
  ASSERT_NE(pass, nullptr);
  ASSERT_NE(campaign, nullptr);
  ASSERT_FALSE(campaign->waveByLevelInfos.empty());
  // Equal sizes are required before the loop, since each row's position is also taken as its
  // campaign level.
  ASSERT_EQ(pass->listReward.size(), campaign->waveByLevelInfos.size());
  for (size_t i = 0; i < pass->listReward.size(); ++i) {
    const BattlePassMilestoneData& row = pass->listReward[i];
    // Ids count from one and LevelLogic from zero, so the row at position 0 has id 1 and level 0.
    // Checking both against the position rules out gaps, duplicates and wrong order at once.
    EXPECT_EQ(row.Id(), static_cast<int>(i) + 1);
    EXPECT_EQ(row.LevelLogic(), static_cast<int>(i));
    EXPECT_LE(row.WaveLogic(), campaign->GetTotalWave(row.LevelLogic())) << row.Id();
    ASSERT_FALSE(row.FreeRewards().empty());
    ASSERT_FALSE(row.PremiumRewards().empty());
    for (const auto& reward : row.FreeRewards()) EXPECT_GT(reward.amountRw, 0);
    for (const auto& reward : row.PremiumRewards()) EXPECT_GT(reward.amountRw, 0);
  }
  // These are the names GetColor hands out, so an empty one would leave a status without a sprite.
  EXPECT_FALSE(pass->CanClaimSprite.empty());
  EXPECT_FALSE(pass->CanNotClaimSprite.empty());
  EXPECT_FALSE(pass->ClaimedSprite.empty());
}

}  // namespace
}  // namespace Games
