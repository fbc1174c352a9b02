/*
 * Runs the shop's booster, tool and gem views and a battle pass row against small tables. The
 * fixture loads the tables, sets up the boost controller and sends the start signal, and views are
 * built after that. The tests wire the views by hand, bind them to table entries, and read the
 * outcome from the widgets, the player's balances and the boost controller. Balances, gem progress
 * and tables are reached through static accessors, so a view and its test work on the same state.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/battle_pass/so_battle_pass_data.h"
#include "game/data/boost/boost_controller.h"
#include "game/data/player/player_model.h"
#include "game/data/signals/game_signal.h"
#include "game/data/time/game_time.h"
#include "game/screens/battle_pass/group_reward_battle_pass_view.h"
#include "game/screens/shop/booster_exchange_shop_pack.h"
#include "game/screens/shop/gem_progress_bar_pack.h"
#include "game/screens/shop/resources_exchange_shop_pack.h"
#include "platform/canvas/image.h"
#include "tests/game/data/table_fixture.h"
#include "ui/custom_select_button.h"

namespace Games {
namespace {

using Korvex::Core::UI::CustomSelectButton;
using Scripts::Model::PlayerModel;

// Two booster packs, one priced in bones; two tool packs; a bar of four steps with gems for two of them;
// one milestone at 2-1 with a gem on each track.
class ShopViewsTest : public tests::TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    // The clock gets a known value before any boost is bought, since both booster packs last a
    // limited time.
    TimeCustom::GameTime::SetNow(1'800'000'000);
    LoadTables({{"BoosterExchangeShopPackData", R"({"boostExchangePackInfos": [
                    {"Id": "bone", "DurationSeconds": 600, "Price": 50, "CurrencyType": "Bone"},
                    {"Id": "gem", "DurationSeconds": 600, "Price": 10}]})"},
                {"ResourcesExchangeShopPackData", R"({"resourcesExchangePackInfos": [
                    {"priceExchange": 5, "MiningToolType": "Drill", "AmountTool": 2},
                    {"priceExchange": 9, "MiningToolType": "GoldPickaxe", "AmountTool": 1}]})"},
                {"GemShopData", R"({"packInfos": [], "rewardGems": [5, 10]})"},
                {"SOBattlePassData", R"({"listReward": [{"id": 7, "level": 2, "wave": 1,
                    "freeRewards": [{"RewardType": "Gem", "amountRw": 3}],
                    "premiumRewards": [{"RewardType": "Gem", "amountRw": 4}]}]})"}});
    // The result is dropped: the call is made for its effect, so that the controller is there for
    // the frame and the start signal that follow.
    BoostController::Instance();
    engine::World::Tick(1 / 60.f);
    GameSignal::Game::System::OnGameInitializeStarted.Dispatch();
  }

  // A pack view with its texts and its select button, as the shop's template wires one.
  template <typename Pack>
  static Pack& PackView(const std::string& name) {
    engine::Object& o = engine::Object::CreateUI(name);
    // The object stays inactive until the fields are set, so whatever runs on activation finds
    // both texts and the button in place.
    o.SetActive(false);
    auto& pack = o.Add<Pack>();
    pack.priceExchangeTxt = &engine::Object::CreateUI("price", &o).Add<engine::Text>();
    pack.rewardExchangeTxt = &engine::Object::CreateUI("reward", &o).Add<engine::Text>();
    engine::Object& button = engine::Object::CreateUI("button", &o);
    // The plain button goes on before the CustomSelectButton, which shares its object.
    button.Add<engine::Button>();
    pack.exchangeBtn = &button.Add<CustomSelectButton>();
    o.SetActive(true);
    return pack;
  }
  // The tests read the selected state as "the player can pay for this pack".
  static bool Selected(const ExchangeShopPack& pack) { return pack.exchangeBtn->IsSelect(); }
  static BoostController& Boost() { return *BoostController::Instance(); }
};

// The balances are chosen to disagree: 1000 gems would cover a price of 50 and 10 bones do not, so
// a check against the wrong currency shows up at once.
TEST_F(ShopViewsTest, ABoosterPriceIsJudgedAndPaidInItsOwnCurrency) {
  PlayerModel::PlayerGem().SetValue(1000);
  PlayerModel::PlayerBone().SetValue(10);
  auto& pack = PackView<BoosterExchangeShopPack>("bonePack");
  // The pack is bound to the table's own entry by address, so the table must stay loaded while the
  // view is in use.
  pack.Init(&BoosterExchangeShopPackData::Instance()->boostExchangePackInfos[0]);
  EXPECT_EQ(pack.priceExchangeTxt->Value(), "<sprite index=0> 50");
  // A thousand gems do not pay for a pack of fifty bones.
  EXPECT_FALSE(Selected(pack));
  // The purchase is called directly and not through the button, so the refusal has to come from
  // the pack itself, whatever state the button is in.
  pack.OnBuyPack();
  EXPECT_EQ(PlayerModel::PlayerGem().Value(), 1000);
  EXPECT_EQ(PlayerModel::PlayerBone().Value(), 10);
  EXPECT_FALSE(Boost().IsTemporaryBoosterActive("bone"));

  // The button follows the bone balance while the shop is open.
  PlayerModel::PlayerBone().SetValue(60);
  // There is no second Init here: the change of balance alone has to reach the view.
  EXPECT_TRUE(Selected(pack));
  pack.OnBuyPack();
  // 60 bones less the price of 50 leaves 10, and the gems stay as they were.
  EXPECT_EQ(PlayerModel::PlayerBone().Value(), 10);
  EXPECT_EQ(PlayerModel::PlayerGem().Value(), 1000);
  EXPECT_TRUE(Boost().IsTemporaryBoosterActive("bone"));
  // The purchase changes the balance too: 10 bones no longer cover 50, so the button drops back
  // without outside help.
  EXPECT_FALSE(Selected(pack));
}

// A list binds the packs that both it and the table have and hides the views beyond them.
TEST_F(ShopViewsTest, PackListsHideTheViewsBeyondTheTable) {
  // Both rows are filled while inactive, because the lists bind their packs when the rows become
  // active; no Init is called in this test.
  engine::Object& boosterRow = engine::Object::CreateUI("boosters");
  boosterRow.SetActive(false);
  auto& boosters = boosterRow.Add<BoosterListExchangePack>();
  engine::Object& toolRow = engine::Object::CreateUI("tools");
  toolRow.SetActive(false);
  auto& tools = toolRow.Add<ResourcesListExchangePack>();
  // Three views of each kind stand against two table entries, so index 2 is the one left over.
  for (int i = 0; i < 3; ++i) {
    auto& booster = PackView<BoosterExchangeShopPack>("booster" + std::to_string(i));
    booster.Owner().SetParent(&boosterRow);
    boosters.boostExchangePacks.push_back(&booster);
    auto& tool = PackView<ResourcesExchangeShopPack>("tool" + std::to_string(i));
    tool.Owner().SetParent(&toolRow);
    tools.ResourcesExchangePacks.push_back(&tool);
  }
  boosterRow.SetActive(true);
  toolRow.SetActive(true);
  const auto& boosterTable = BoosterExchangeShopPackData::Instance()->boostExchangePackInfos;
  const auto& toolTable = ResourcesExchangeShopPackData::Instance()->resourcesExchangePackInfos;
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    // The addresses are compared, not the contents: a view must point at the table's entry of the
    // same index.
    EXPECT_EQ(boosters.boostExchangePacks[i]->packInfo, &boosterTable[i]);
    EXPECT_TRUE(boosters.boostExchangePacks[i]->Owner().ActiveSelf());
    EXPECT_EQ(tools.ResourcesExchangePacks[i]->packInfo, &toolTable[i]);
    EXPECT_TRUE(tools.ResourcesExchangePacks[i]->Owner().ActiveSelf());
  }
  EXPECT_FALSE(boosters.boostExchangePacks[2]->Owner().ActiveSelf());
  EXPECT_FALSE(tools.ResourcesExchangePacks[2]->Owner().ActiveSelf());
  // The spare view is left unbound as well as hidden.
  EXPECT_EQ(tools.ResourcesExchangePacks[2]->packInfo, nullptr);
}

// Four markers and three fill steps for a table with the gems of two steps.
TEST_F(ShopViewsTest, TheGemBarBindsOnlyTheStepsTheTableHas) {
  engine::Object& o = engine::Object::CreateUI("bar");
  auto& bar = o.Add<GemProgressBarPack>();
  bar.progressFillImg = &engine::Object::CreateUI("fill", &o).Add<engine::Image>();
  // Progress 0 to 2 picks its fill from this list. Beyond it the expected fill is progress over
  // the four markers: 3 gives 3/4 = 0.75 and 4 gives 1. Progress 2 tells the two rules apart, as
  // it gives 0.6 and not 2/4.
  bar.progressSteps = {0, 0.3f, 0.6f};
  for (int i = 0; i < 4; ++i) {
    engine::Object& m = engine::Object::CreateUI("marker" + std::to_string(i), &o);
    auto& marker = m.Add<ItemGemProcess>();
    marker.gem = &engine::Object::CreateUI("gem", &m).Add<engine::Text>();
    marker.collected = &engine::Object::CreateUI("collected", &m);
    bar.listRewardByStepsTxt.push_back(&marker);
  }
  struct Case {
    int progress;
    float fill;
  };
  for (const Case& c : {Case{0, 0}, Case{2, 0.6f}, Case{3, 0.75f}, Case{4, 1}}) {
    SCOPED_TRACE(c.progress);
    // The progress lives in the shared table object, so it is written there first and Init then
    // redraws the same bar for each case.
    GemShopData::Instance()->playerGemProgress().currentProgress = c.progress;
    bar.Init();
    EXPECT_FLOAT_EQ(bar.progressFillImg->FillAmount(), c.fill);
    EXPECT_EQ(bar.listRewardByStepsTxt[1]->gem->Value(), "10");
    // Marker 1 is the second step, so it counts as collected from progress 2 on.
    EXPECT_EQ(bar.listRewardByStepsTxt[1]->collected->ActiveSelf(), c.progress > 1);
    // The table has gems for indexes 0 and 1, so the last two markers stay hidden even when
    // progress reaches 3 or 4.
    EXPECT_FALSE(bar.listRewardByStepsTxt[2]->Owner().ActiveSelf());
    EXPECT_FALSE(bar.listRewardByStepsTxt[3]->Owner().ActiveSelf());
  }
}

// Each track of a milestone is claimed once, with its own rewards; the lock shows on a premium track only.
// The row redraws its items after every claim.
TEST_F(ShopViewsTest, ABattlePassTrackIsClaimedOnceAndOnlyTheUnreachedPremiumIsLocked) {
  const BattlePassMilestoneData& milestone = SOBattlePassData::Instance()->listReward[0];
  engine::Object& rowObject = engine::Object::CreateUI("row");
  rowObject.SetActive(false);
  auto& row = rowObject.Add<GroupRewardBattlePassView>();
  std::vector<ItemRewardBattlePass*> items;
  // Item 0 becomes the free track and item 1 the premium track. The row is inactive meanwhile, so
  // it does not wake with its item fields unset.
  for (int i = 0; i < 2; ++i) {
    engine::Object& o = engine::Object::CreateUI("item", &rowObject);
    auto& item = o.Add<ItemRewardBattlePass>();
    item.myBtn = &o.Add<engine::Button>();
    item.lockedObj = &engine::Object::CreateUI("locked", &o);
    item.claimedObj = &engine::Object::CreateUI("claimed", &o);
    item.iconNotifyObj = &engine::Object::CreateUI("dot", &o);
    items.push_back(&item);
  }
  row.itemFreeReward = items[0];
  row.itemPremiumReward = items[1];
  rowObject.SetActive(true);
  row.Init(&milestone);
  // A press goes through the button's click signal, so it also covers the item's own subscription
  // to it.
  auto press = [](ItemRewardBattlePass& item) { item.myBtn->OnClick().Dispatch(); };
  // The milestone is not reached yet. The free item shows no lock all the same, and pressing the
  // premium one pays nothing.
  EXPECT_FALSE(items[0]->lockedObj->ActiveSelf());
  EXPECT_TRUE(items[1]->lockedObj->ActiveSelf());
  press(*items[1]);
  EXPECT_EQ(PlayerModel::PlayerGem().Value(), 0);

  // CurrentLevel 1 is enough for the milestone of level 2, wave 1. Init runs again so that the
  // items take in the new progress.
  PlayerModel::ProgressData().CurrentLevel = 1;
  row.Init(&milestone);
  EXPECT_FALSE(items[1]->lockedObj->ActiveSelf());
  EXPECT_TRUE(items[1]->iconNotifyObj->ActiveSelf());
  press(*items[1]);
  EXPECT_EQ(PlayerModel::PlayerGem().Value(), 4);
  EXPECT_EQ(items[1]->CurrentStatus(), StatusRewardBattlePass::Claimed);
  EXPECT_TRUE(items[1]->claimedObj->ActiveSelf());
  // Claiming the premium track must not use up the free one of the same milestone.
  EXPECT_EQ(items[0]->CurrentStatus(), StatusRewardBattlePass::CanClaim);
  // A second press on a claimed item pays nothing, so the balance stays at 4. The free track then
  // adds its 3 and makes 7.
  press(*items[1]);
  EXPECT_EQ(PlayerModel::PlayerGem().Value(), 4);
  press(*items[0]);
  EXPECT_EQ(PlayerModel::PlayerGem().Value(), 7);
}

}  // namespace
}  // namespace Games
