/*
 * Exercises the mining tool economy through the fixture's `mine` controller: pickaxe charges that
 * regenerate on a timer, drill and gold pickaxe uses refilled by the day, ad top-ups, rewards,
 * shop packs, and the spending of collected resources. A test usually acts first, then compares
 * the getters, the record returned by Stored() and the signal names gathered in `events`. Tests
 * that move the engine clock directly call SyncGameTime before the controller is asked again, so
 * that game time agrees with the clock.
 */
#include <gtest/gtest.h>

#include "game/data/shop/resources_exchange_shop_pack_data.h"
#include "game/data/wallet/currency_ctrl.h"
#include "game/data/wallet/reward_ctrl.h"
#include "game/mining/mining_ticks.h"
#include "platform/services/local_ads.h"
#include "tests/game/mining/mining_fixture.h"

namespace Games::tests {
namespace {

constexpr MiningToolType Pickaxe = MiningToolType::Pickaxe;
constexpr MiningToolType Drill = MiningToolType::Drill;
constexpr MiningToolType Gold = MiningToolType::GoldPickaxe;

// Game time in seconds; due times built on it go through MiningTicks::FromUnixSeconds before they
// are compared with the save, which holds ticks.
int64_t Now() { return TimeCustom::GameTime::Now(); }

TEST_F(MiningTest, TheFirstStartFillsTheDaysToolsAndTheFirstVisitKeepsThem) {
  EXPECT_EQ(mine->GetPickaxeCharges(), 30);
  EXPECT_EQ(mine->GetPickaxeAdRemaining(), 6);
  EXPECT_EQ(mine->GetToolCurrentUses(Drill), 1);
  EXPECT_EQ(mine->GetToolAdRemaining(Gold), 6);
  // The pickaxe spends charges, not daily uses, so its use count is 0 even with 30 charges ready.
  EXPECT_EQ(mine->GetToolCurrentUses(Pickaxe), 0);
  EXPECT_TRUE(mine->CanMining());
  EXPECT_EQ(Stored().LastDailyResetUtcTicks, MiningTicks::UtcToday());

  mine->AddToolUses(Drill, 5);  // bought before the first visit
  events.clear();
  mine->BeginSession();
  EXPECT_TRUE(mine->IsSessionActive());
  EXPECT_EQ(mine->MiningDataSave().MaxGeneratedDepth, 10);
  // 1 use from the daily fill plus 5 granted. A second fill on the first visit would have put the
  // count back to 1.
  EXPECT_EQ(mine->GetToolCurrentUses(Drill), 6);
  EXPECT_EQ(events.back(), "opened");
  // Beginning a session that is already active must not announce it again.
  mine->BeginSession();
  EXPECT_EQ(std::ranges::count(events, "opened"), 1);

  events.clear();
  mine->EndSession();
  mine->EndSession();
  EXPECT_EQ(events, (std::vector<std::string>{"closed"}));
  EXPECT_FALSE(mine->IsSessionActive());
  mine->SetSelectedTool(Drill);  // only in a session
  EXPECT_EQ(mine->GetSelectedTool(), Pickaxe);
}

TEST_F(MiningTest, PickaxeChargesComeBackOnePeriodApart) {
  mine->BeginSession();
  DrawSolid('b', {5, 1});
  std::vector<int> countdown;
  mine->OnPickaxeCountdownChanged.Add([&countdown](int seconds) { countdown.push_back(seconds); });
  // Taken before the tap: the first charge spent from a full 30 starts the 300-second timer, and
  // later checks count from this moment.
  const int64_t due = Now() + 300;
  ASSERT_TRUE(Tap(5, 2));
  EXPECT_EQ(mine->GetPickaxeCharges(), 29);
  // The countdown is announced at once with the full period, not one second later.
  EXPECT_EQ(countdown, (std::vector<int>{300}));
  EXPECT_EQ(Stored().PickaxeNextRegenUtcTicks, MiningTicks::FromUnixSeconds(due));
  Pass(10);
  ASSERT_TRUE(Tap(4, 1));
  EXPECT_EQ(mine->GetPickaxeCharges(), 28);
  EXPECT_EQ(mine->GetNextPickaxeRegenRemaining().count(), 290);  // the running timer kept its due time

  // 10 + 289 = 299 seconds since the first tap, one short of the due time, so no charge is back
  // yet.
  Pass(289);
  EXPECT_EQ(mine->GetPickaxeCharges(), 28);
  EXPECT_EQ(countdown.back(), 1);
  // At 300 seconds one charge returns, 28 to 29. That is still below 30, so the timer goes on,
  // with the next due time counted from the old one (due + 300).
  Pass(1);
  EXPECT_EQ(mine->GetPickaxeCharges(), 29);
  EXPECT_EQ(mine->GetNextPickaxeRegenRemaining().count(), 300);
  EXPECT_EQ(Stored().PickaxeNextRegenUtcTicks, MiningTicks::FromUnixSeconds(due + 300));
  EXPECT_EQ(Stored().PickaxeCurrentCharges, 29);
}

TEST_F(MiningTest, TimeAwayIsCaughtUpChargeByChargeAfterARestart) {
  struct Case {
    int minutesAfterDue, charges, nextDueAfterDue;  // 0: no charge regenerating
  };
  // From 25 charges with a 300-second period: 12 minutes past due gives charges at 0, 5 and 10
  // minutes, so 28, with the next at 15 minutes and 180 seconds left. At 20 minutes five have
  // come, which fills the 30 and clears the timer. One minute before due nothing is added and 60
  // seconds remain.
  for (const Case c : {Case{12, 28, 15 * 60}, Case{20, 30, 0}, Case{-1, 25, 0}}) {
    SCOPED_TRACE(c.minutesAfterDue);
    const int64_t due = Now() + 100;
    mine->MiningDataSave().PickaxeCurrentCharges = 25;
    mine->MiningDataSave().PickaxeNextRegenUtcTicks = MiningTicks::FromUnixSeconds(due);
    // Both fields are rewritten and saved in each round, so the restart finds them and no earlier
    // case leaks into the next.
    mine->MiningDataSave().PublicSave();
    engine::Clock::Advance(100 + c.minutesAfterDue * 60.0);
    SyncGameTime();
    Restart();
    EXPECT_EQ(mine->GetPickaxeCharges(), c.charges);
    if (c.minutesAfterDue < 0) {
      EXPECT_EQ(mine->GetNextPickaxeRegenRemaining().count(), 60);
      continue;
    }
    EXPECT_EQ(Stored().PickaxeCurrentCharges, c.charges);
    EXPECT_EQ(Stored().PickaxeNextRegenUtcTicks,
              c.nextDueAfterDue ? MiningTicks::FromUnixSeconds(due + c.nextDueAfterDue) : 0);
    EXPECT_EQ(mine->GetNextPickaxeRegenRemaining().count(),
              c.nextDueAfterDue ? c.nextDueAfterDue - c.minutesAfterDue * 60 : 0);
  }
}

TEST_F(MiningTest, ANewUtcDayReplacesTheToolsLeft) {
  mine->AddToolUses(Drill, 9);
  EXPECT_EQ(mine->GetToolCurrentUses(Drill), 10);
  // Five seconds past the next UTC midnight; `tomorrow - 5` below is that midnight, the value both
  // reset stamps must hold.
  const double tomorrow = (MiningTicks::ToUnixSeconds(MiningTicks::UtcToday()) + 86400) + 5;
  engine::Clock::UseFixed(tomorrow);
  SyncGameTime();
  // Granting one tool first resets them all: the drill's 10 left over become 1, and gold becomes 1
  // + 2 = 3. Were the reset to run after the grant, the 2 would be lost.
  mine->AddToolUses(Gold, 2);
  EXPECT_EQ(mine->GetToolCurrentUses(Drill), 1);
  EXPECT_EQ(mine->GetToolCurrentUses(Gold), 3);
  EXPECT_EQ(Stored().LastDailyResetUtcTicks, MiningTicks::FromUnixSeconds(tomorrow - 5));
  EXPECT_EQ(Stored().DrillDaily.LastResetDate, MiningTicks::FromUnixSeconds(tomorrow - 5));

  mine->AddToolUses(Drill, 5);
  engine::Clock::UseFixed(tomorrow - 86400);  // a clock set back is a new day too
  SyncGameTime();
  // The 6 drill uses are replaced by 1 before this grant adds its own, giving 2.
  mine->AddToolUses(Drill, 1);
  EXPECT_EQ(mine->GetToolCurrentUses(Drill), 2);
}

TEST_F(MiningTest, GrantedUses) {
  mine->BeginSession();
  DrawSolid('b', {5, 1});
  // Two taps leave 28 charges and a running timer, which the pickaxe grant below has to stop.
  ASSERT_TRUE(Tap(5, 2));
  ASSERT_TRUE(Tap(4, 1));
  events.clear();
  // Zero and negative amounts are dropped without a signal.
  mine->AddToolUses(Drill, 0);
  mine->AddToolUses(Pickaxe, -3);
  EXPECT_TRUE(events.empty());
  // 28 + 5 is capped at 30, and a full pickaxe has nothing to regenerate, so its due time is
  // cleared to 0.
  mine->AddToolUses(Pickaxe, 5);
  EXPECT_EQ(mine->GetPickaxeCharges(), 30);
  EXPECT_EQ(mine->GetNextPickaxeRegenRemaining().count(), 0);
  EXPECT_EQ(Stored().PickaxeNextRegenUtcTicks, 0);
  // Drill uses have no such cap at the daily fill: 1 + 5 = 6. Each of the two effective grants
  // raises one "tools".
  mine->AddToolUses(Drill, 5);
  EXPECT_EQ(mine->GetToolCurrentUses(Drill), 6);
  EXPECT_EQ(events, (std::vector<std::string>{"tools", "tools"}));
  EXPECT_EQ(Stored().DrillDaily.CurrentUses, 6);
}

TEST_F(MiningTest, RewardsAndToolPacksGrantUses) {
  // Lowered so that the 4 charges granted below fit under the cap of 30.
  mine->MiningDataSave().PickaxeCurrentCharges = 20;
  RewardCtrl::ClaimReward(RewardData{RewardType::MiningDrill, 3}, "battle_pass");
  // The last argument multiplies the amount: 1 daily use + 2 x 2 = 5.
  RewardCtrl::ClaimReward(RewardData{RewardType::MiningGoldPickaxe, 2}, "battle_pass", {}, false, 2);
  RewardCtrl::ClaimReward(RewardData{RewardType::MiningPickaxe, 4}, "battle_pass");
  EXPECT_EQ(mine->GetToolCurrentUses(Drill), 4);
  EXPECT_EQ(mine->GetToolCurrentUses(Gold), 5);
  EXPECT_EQ(mine->GetPickaxeCharges(), 24);

  CurrencyCtrl::AddCurrency(PlayerCurrencyType::Gem, 100, "");
  ResourcesExchangeShopPackData::ExchangeResourceByGem(
      {.priceExchange = 30, .MiningToolType = Gold, .AmountTool = 10}, {});
  // The 5 uses held plus the pack's 10.
  EXPECT_EQ(mine->GetToolCurrentUses(Gold), 15);
  EXPECT_EQ(Stored().GoldPickaxeDaily.CurrentUses, 15);
}

TEST_F(MiningTest, AnAdTopsUpOneChargeOrUse) {
  StartAds();
  mine->BeginSession();
  DrawSolid('b', {5, 1});
  ASSERT_TRUE(Tap(5, 2));
  Outcome outcome;
  ASSERT_TRUE(mine->TryWatchAdForPickaxe(outcome.Success(), outcome.Fail()));
  EXPECT_EQ(mine->GetPickaxeCharges(), 29);  // nothing before the reward
  // Long enough for the ad to run through to its reward.
  RunFor(3.5);
  EXPECT_EQ(outcome.success, 1);
  EXPECT_EQ(mine->GetPickaxeCharges(), 30);
  EXPECT_EQ(mine->GetPickaxeAdRemaining(), 5);
  // The rewarded charge brings the pickaxe from 29 back to 30, so the timer started by the tap is
  // cleared.
  EXPECT_EQ(Stored().PickaxeNextRegenUtcTicks, 0);

  Card()->Close();
  RunFor(60);  // the next ad is loaded
  ASSERT_TRUE(mine->TryWatchAdForDrill(outcome.Success(), outcome.Fail()));
  RunFor(3.5);
  EXPECT_EQ(outcome.success, 2);
  EXPECT_EQ(mine->GetToolCurrentUses(Drill), 2);
  EXPECT_EQ(Stored().DrillDaily.AdRemaining, 5);

  // None left today: no ad, the failure callback when there is one.
  mine->MiningDataSave().GoldPickaxeDaily.AdRemaining = 0;
  mine->MiningDataSave().PickaxeDaily.AdRemaining = 0;
  EXPECT_FALSE(mine->TryWatchAdForGoldPickaxe(outcome.Success(), outcome.Fail()));
  EXPECT_FALSE(mine->TryWatchAdForPickaxe(outcome.Success(), outcome.Fail()));
  EXPECT_FALSE(mine->TryWatchAdForGoldPickaxe({}, {}));
  EXPECT_FALSE(mine->TryWatchAdForTool(Pickaxe, outcome.Success(), outcome.Fail()));
  // Three of the four refused calls carry the failure callback, but only two of them run it.
  EXPECT_EQ(outcome.fail, 2);
  EXPECT_EQ(mine->GetToolCurrentUses(Gold), 1);
}

TEST_F(MiningTest, AFailedAdGrantsNothing) {
  // Set before the ads start, so that no request in this test is filled.
  engine::LocalAds::SetFill(engine::AdFill::NoFill);
  StartAds();
  Outcome outcome;
  // True means only that the attempt began; the failure arrives later through the callback.
  ASSERT_TRUE(mine->TryWatchAdForGoldPickaxe(outcome.Success(), outcome.Fail()));
  // With no failure callback this attempt ends silently, which is why the count below is 1 and not
  // 2.
  ASSERT_TRUE(mine->TryWatchAdForDrill(outcome.Success(), {}));
  RunFor(1);
  EXPECT_EQ(outcome.fail, 1);
  EXPECT_EQ(outcome.success, 0);
  EXPECT_EQ(mine->GetToolCurrentUses(Gold), 1);
  // An ad that fails does not use up one of the day's 6.
  EXPECT_EQ(mine->GetToolAdRemaining(Gold), 6);
}

TEST_F(MiningTest, SpendingCollectedResourcesAndTheRedDotTest) {
  EXPECT_FALSE(mine->TrySpendCollectedResource(MiningResourceType::Gold, 1));
  EXPECT_TRUE(events.empty());
  mine->MiningDataSave().AddCollectedResource(MiningResourceType::Gold, 4);
  // A refused spend takes nothing: the 4 held are still there for the spend of 3, which leaves 1.
  EXPECT_FALSE(mine->TrySpendCollectedResource(MiningResourceType::Gold, 5));
  EXPECT_TRUE(mine->TrySpendCollectedResource(MiningResourceType::Gold, 3));
  // One signal, from the successful spend; the refused ones and the direct edit of the save raise
  // none.
  EXPECT_EQ(events, (std::vector<std::string>{"data"}));
  EXPECT_EQ(Stored().GetCollectedAmount(MiningResourceType::Gold), 1);

  MiningDataSave& save = mine->MiningDataSave();
  save.PickaxeCurrentCharges = 0;
  save.DrillDaily.CurrentUses = 0;
  save.GoldPickaxeDaily.CurrentUses = 0;
  EXPECT_FALSE(mine->CanMining());
  // A single use of any one tool is enough to mine.
  save.GoldPickaxeDaily.CurrentUses = 1;
  EXPECT_TRUE(mine->CanMining());
}

}  // namespace
}  // namespace Games::tests
