/*
 * Checks what the shops charge, grant and store: the daily free gem pack, the bar that pays gems
 * for watched ads, and tool packs bought with gems. The fixtures load either small tables written
 * here or the shipped ones, call the shop, then compare the gem balance with the stored claim
 * count and bar step. The day matters too, since a start on a new day clears the claim and the
 * bar. The last tests check the shipped shop tables themselves.
 */
#include <chrono>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/local_storage_utils.h"
#include "core/time_utils.h"
#include "game/data/player/player_model.h"
#include "game/data/shop/daily_deal_shop_data.h"
#include "game/data/shop/gem_shop_data.h"
#include "game/data/shop/resources_exchange_shop_pack_data.h"
#include "game/data/signals/game_signal.h"
#include "game/data/wallet/currency_ctrl.h"
#include "platform/services/local_ads.h"
#include "platform/storage/preference_store.h"
#include "tests/game/data/table_fixture.h"
#include "tests/sdk/ads_manager_fixture.h"

namespace Games {
namespace {

using Korvex::Core::LocalStorageUtils;
using Scripts::Model::PlayerModel;

float Gems() { return PlayerModel::PlayerGem().Value(); }

// A start on 2 March 2026, after one on 1 March (a new day) or earlier on 2 March (the same day).
void StartOn(bool newDay) {
  using namespace std::chrono;
  const sys_days day = sys_days(year(2026) / 3 / 2);
  // The first call only leaves an earlier session behind for the second to be compared with, so
  // their order decides the outcome.
  Korvex::Core::TimeUtils::Initialize(newDay ? sys_seconds(day - days(1)) : sys_seconds(day));
  Korvex::Core::TimeUtils::Initialize(sys_seconds(day + hours(9)));
  // A failed ASSERT leaves only this function, which therefore returns void; the calling test goes
  // on.
  ASSERT_EQ(Korvex::Core::TimeUtils::GameTime().IsFirstSessionInDay(), newDay);
}

// Reads the bar from storage and not from the shop's copy, so a step that was never saved is
// noticed. No value means that nothing readable is stored.
std::optional<int> StoredStep() {
  const std::optional<PlayerGemProgress> stored = PlayerGemProgress::Load();
  return stored ? std::optional<int>(stored->currentProgress) : std::nullopt;
}

// The free pack of 20 gems, once a day, beside a pack of 60.
class ShopGemTest : public tests::TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    LoadTables({{"GemShopData", R"({"packInfos": [{"isByAds": true, "rewardCount": 20},
                                                  {"rewardCount": 60}], "rewardGems": [10, 20, 30, 40]})"}});
    shop = GemShopData::Instance();
    ASSERT_NE(shop, nullptr);
  }
  // The two accessors rely on the order of the packs in the JSON above: the free one first, then
  // the paid one.
  const GemShopPackInfo& FreePack() const { return shop->packInfos[0]; }
  const GemShopPackInfo& PaidPack() const { return shop->packInfos[1]; }

  GemShopData* shop = nullptr;
};

TEST_F(ShopGemTest, TheFreePackIsClaimedOnceAndStoredBeforeTheCallback) {
  // The JSON sets no maxFree, so this is the default, and the rest of the test counts on a single
  // claim.
  ASSERT_EQ(shop->maxFree, 1);
  ASSERT_TRUE(shop->CanGetFreeGem());
  int calls = 0;
  shop->BuyPack(FreePack(),
                [&] {
                  ++calls;
                  // What the view redraws from on success already holds the claim.
                  EXPECT_EQ(LocalStorageUtils::GetInt(GemShopData::KEY_FREE_GEM), 1);
                  EXPECT_FALSE(shop->CanGetFreeGem());
                  EXPECT_EQ(Gems(), 20);
                },
                {100, 200});
  EXPECT_EQ(calls, 1);

  // The claim is used up, so this press grants no gems and does not run the callback, which keeps
  // calls at 1.
  shop->BuyPack(FreePack(), [&] { ++calls; }, {});
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Gems(), 20);
  EXPECT_EQ(LocalStorageUtils::GetInt(GemShopData::KEY_FREE_GEM), 1);

  // Other packs grant on every press and count no claim.
  shop->BuyPack(PaidPack(), [&] { ++calls; }, {});
  shop->BuyPack(PaidPack(), [&] { ++calls; }, {});
  EXPECT_EQ(calls, 3);
  // 20 from the free pack and 2 x 60 from the other.
  EXPECT_EQ(Gems(), 140);
  EXPECT_EQ(shop->PlayerFreeGemCount(), 1);
}

TEST_F(ShopGemTest, AClaimStoredEarlierTheSameDayStillCounts) {
  // Written after the fixture has fetched the shop, so the claim must be found in storage when the
  // shop is asked.
  LocalStorageUtils::SetInt(GemShopData::KEY_FREE_GEM, 1);
  StartOn(false);
  EXPECT_FALSE(shop->CanGetFreeGem());
  shop->BuyPack(FreePack(), {}, {});
  EXPECT_EQ(Gems(), 0);
}

// The day's state as stored by the last run: one free claim and three steps of the bar.
class ShopDayStartTest : public ShopGemTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ShopDayStartTest, TheStartStoresTheDaysStateWithoutTheShop) {
  const bool newDay = GetParam();
  LocalStorageUtils::SetInt(GemShopData::KEY_FREE_GEM, 1);
  PlayerGemProgress{.currentProgress = 3}.Save();
  StartOn(newDay);
  // Nothing has asked the shop for its state yet, so a reset seen below comes from this signal.
  GameSignal::Game::System::OnGameInitializeStarted.Dispatch();

  // The fallback of -1 tells a stored 0 from a missing key: on a new day the 0 has to be written.
  // Storage is checked before the shop, so that a reset made by the shop's own getters cannot pass
  // for the one at the start.
  EXPECT_EQ(LocalStorageUtils::GetInt(GemShopData::KEY_FREE_GEM, -1), newDay ? 0 : 1);
  EXPECT_EQ(StoredStep(), newDay ? 0 : 3);
  EXPECT_EQ(shop->CanGetFreeGem(), newDay);
  EXPECT_EQ(shop->playerGemProgress().currentProgress, newDay ? 0 : 3);
}

INSTANTIATE_TEST_SUITE_P(NewDayOrSameDay, ShopDayStartTest, ::testing::Bool());

struct StoredBar {
  const char* name;
  std::optional<std::string> text;  // none: an entry that cannot be decrypted
  int step;                         // the bar as read
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StoredBar. It makes failures show the case's name.
void PrintTo(const StoredBar& bar, std::ostream* out) { *out << bar.name; }

class ShopStoredBarTest : public ShopGemTest, public ::testing::WithParamInterface<StoredBar> {};

// A bar that cannot be read counts as missing: a new bar at step 0, stored at once.
TEST_P(ShopStoredBarTest, ReadsTheStoredBarOrBeginsANewOne) {
  const StoredBar& bar = GetParam();
  // A text goes through LocalStorageUtils, which encrypts it, so only its content can be wrong.
  // The other branch writes to the store directly, leaving an entry that fails at decryption.
  if (bar.text)
    LocalStorageUtils::SetString(PlayerGemProgress::KEY, *bar.text);
  else
    engine::PreferenceStore::Main().SetString(PlayerGemProgress::KEY, "not a cipher text");
  const PlayerGemProgress& progress = shop->playerGemProgress();
  EXPECT_EQ(progress.currentProgress, bar.step);
  // The length is 4 even where the stored text says 9, so a saved length cannot stretch the bar.
  EXPECT_EQ(progress.maxProgress, 4);
  // For an unreadable bar this expects 0 and not an empty result, which proves that the new bar
  // was saved by the read.
  EXPECT_EQ(StoredStep(), bar.step);
}

// The last argument turns each case's name into part of the test's name, so names must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Texts, ShopStoredBarTest,
    ::testing::Values(StoredBar{"Readable", R"({"currentProgress":2})", 2},
                      StoredBar{"StoredLengthIgnored", R"({"maxProgress":9,"currentProgress":4})", 4},
                      StoredBar{"NotJson", "{currentProgress", 0}, StoredBar{"NotAnObject", "[2]", 0},
                      StoredBar{"Empty", "", 0}, StoredBar{"NegativeStep", R"({"currentProgress":-2})", 0},
                      StoredBar{"Undecryptable", std::nullopt, 0}),
    [](const ::testing::TestParamInfo<StoredBar>& info) { return std::string(info.param.name); });

// The shipped gem shop over the local ad service, with the bar's amounts of the test's own.
class ShopProgressBarTest : public Korvex::SDK::tests::AdsManagerTest {
 protected:
  void SetUp() override {
    AdsManagerTest::SetUp();
    LoadShippedTables();
    shop = GemShopData::Instance();
    ASSERT_NE(shop, nullptr);
  }
  // Watches the next ad to its reward and closes it; the gems the callback was given, if it was called.
  std::optional<float> WatchAd() {
    // Ads load over several frames, so this waits for one, but gives up after 600 frames so that a
    // test without ads still ends.
    for (int frame = 0; frame < 600 && !Korvex::SDK::AdsManager::Instance()->IsRewardedVideoAvailable(kWhere);
         ++frame)
      Frames(1);
    // Cleared first, or an ad that pays nothing would return the amount of the one before.
    granted.reset();
    shop->WatchAdsInProgressBar([this](float amount) { granted = amount; });
    // Half a second past the reward time, so the reward is due before the card is closed.
    RunFor(engine::AdCard::kRewardSeconds + 0.5);
    // There is no card when no ad was shown, as with a failed load.
    if (engine::AdCard* card = Card()) card->Close();
    // Gives the closing time to reach the shop and its callback before the result is read.
    Frames(2);
    return granted;
  }

  static constexpr const char* kWhere = "gem_shop_pack";
  std::optional<float> granted;
  GemShopData* shop = nullptr;
};

TEST_F(ShopProgressBarTest, EachAdPaysItsStepUntilTheBarIsComplete) {
  StartAds();
  shop->rewardGems = {10, 20, 30, 40};
  // The step reached so far picks the amount: step 0 pays 10, step 3 pays 40, and together they
  // make the 100 checked below.
  for (float expected : {10.f, 20.f, 30.f, 40.f}) {
    SCOPED_TRACE(expected);
    EXPECT_FALSE(shop->playerGemProgress().IsProgressComplete());
    EXPECT_EQ(WatchAd(), expected);
  }
  EXPECT_EQ(Gems(), 100);
  EXPECT_TRUE(shop->playerGemProgress().IsProgressComplete());
  EXPECT_EQ(StoredStep(), 4);

  EXPECT_EQ(WatchAd(), std::nullopt);  // a complete bar pays nothing
  EXPECT_EQ(Gems(), 100);
  EXPECT_EQ(StoredStep(), 4);
}

TEST_F(ShopProgressBarTest, AStepWithoutAnAmountGrantsNothingAndKeepsTheBar) {
  StartAds();
  // One amount for a bar of four steps: the first ad takes the entry at index 0, and the second
  // finds none at index 1. The step stays at 1, so it is not used up without pay.
  shop->rewardGems = {10};
  EXPECT_EQ(WatchAd(), 10);
  EXPECT_EQ(WatchAd(), std::nullopt);
  EXPECT_EQ(Gems(), 10);
  EXPECT_EQ(shop->playerGemProgress().currentProgress, 1);
  EXPECT_EQ(StoredStep(), 1);
}

TEST_F(ShopProgressBarTest, AFailedAdChangesNothing) {
  // Set before the ads start, so that the first load already comes back empty.
  engine::LocalAds::SetFill(engine::AdFill::NoFill);
  StartAds();
  EXPECT_EQ(WatchAd(), std::nullopt);
  EXPECT_EQ(Gems(), 0);
  EXPECT_EQ(shop->playerGemProgress().currentProgress, 0);
}

using ShopExchangeTest = tests::TableTest;

TEST_F(ShopExchangeTest, AToolPackCostsItsPriceInGems) {
  CurrencyCtrl::AddCurrency(PlayerCurrencyType::Gem, 100, "");
  const ExchangeShopPackInfo pack{
      .priceExchange = 30, .MiningToolType = MiningToolType::Drill, .AmountTool = 2};
  int calls = 0;
  ResourcesExchangeShopPackData::ExchangeResourceByGem(pack, {});
  // Both purchases are charged, 100 - 2 x 30 = 40, though only this one passes a callback to
  // count.
  ResourcesExchangeShopPackData::ExchangeResourceByGem(pack, [&] { ++calls; }, {});
  EXPECT_EQ(Gems(), 40);
  EXPECT_EQ(calls, 1);
}

using ShopContentTest = tests::ShippedContentTest;

// One free pack and paid ones, a positive amount for every step of the bar.
TEST_F(ShopContentTest, TheGemShopHasADailyFreePackAndAnAmountPerStep) {
  const GemShopData* shop = GemShopData::Instance();
  ASSERT_NE(shop, nullptr);
  int freePacks = 0;
  for (const GemShopPackInfo& pack : shop->packInfos) {
    EXPECT_GT(pack.rewardCount, 0);
    // The flag adds 1 for a free pack and 0 for another.
    freePacks += pack.isByAds;
  }
  EXPECT_EQ(freePacks, 1);
  EXPECT_GE(shop->packInfos.size(), 3u);
  EXPECT_GE(shop->maxFree, 1);
  // The bar's step is used as an index into this list, so a shorter list would leave steps that
  // grant nothing and a bar that cannot be completed.
  ASSERT_EQ(shop->rewardGems.size(), static_cast<size_t>(PlayerGemProgress().maxProgress));
  for (int gems : shop->rewardGems) EXPECT_GT(gems, 0);
}

// Each kind of deal once, with rewards that fit its views.
TEST_F(ShopContentTest, EveryKindOfDailyDealIsOfferedOnce) {
  const DailyDealShopData* deals = DailyDealShopData::Instance();
  ASSERT_NE(deals, nullptr);
  // A multiset keeps repeats, so a kind offered twice fails the comparison below, where a plain
  // set would hide it.
  std::multiset<DailyDealShopPackType> kinds;
  for (const DailyDealShopPackInfo& deal : deals->packInfos) {
    SCOPED_TRACE(deal.title);
    kinds.insert(deal.dailyDealShopPackType);
    EXPECT_FALSE(deal.title.empty());
    EXPECT_GE(deal.rewards.size(), 1u);
    EXPECT_LE(deal.rewards.size(), static_cast<size_t>(DailyDealShopData::MaxRewardCount));
    for (const RewardData& reward : deal.rewards) EXPECT_GT(reward.amountRw, 0);
  }
  EXPECT_EQ(kinds, (std::multiset<DailyDealShopPackType>{DailyDealShopPackType::DungeonDealPack,
                                                         DailyDealShopPackType::PetDealPack,
                                                         DailyDealShopPackType::GemDealPack}));
}

// Tool packs sell drill and gold-pickaxe uses (the pickaxe gets none from a pack) for gems.
TEST_F(ShopContentTest, ToolPacksSellDrillAndGoldPickaxeUsesForGems) {
  const ResourcesExchangeShopPackData* tools = ResourcesExchangeShopPackData::Instance();
  ASSERT_NE(tools, nullptr);
  // A plain set here, since several packs may sell the same tool in different amounts. The exact
  // comparison at the end also fails if a pack sells any other tool.
  std::set<MiningToolType> sold;
  for (const ExchangeShopPackInfo& pack : tools->resourcesExchangePackInfos) {
    EXPECT_GT(pack.priceExchange, 0);
    EXPECT_GT(pack.AmountTool, 0);
    sold.insert(pack.MiningToolType);
  }
  EXPECT_EQ(sold, (std::set<MiningToolType>{MiningToolType::Drill, MiningToolType::GoldPickaxe}));
}

}  // namespace
}  // namespace Games
