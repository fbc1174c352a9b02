/*
 * Drives BoostController with a small table of packs and a clock the tests set by hand. The
 * fixture turns the boost signals into lines of text in one list, so a test can check what was
 * reported and in which order. Tests start the controller with Started, buy packs or add forge
 * time, move the clock with Tick and compare the multiplier, the events and the record read back
 * by Reloaded. One more test holds the shipped packs to the rules that the shop relies on.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/boost/boost_controller.h"
#include "game/data/mastery/mastery_manager.h"
#include "game/data/player/player_model.h"
#include "game/data/signals/game_signal.h"
#include "game/data/time/game_time.h"
#include "game/data/time/time_manager_vell.h"
#include "game/data/wallet/currency_ctrl.h"
#include "tests/game/data/table_fixture.h"

namespace Games {
namespace {

using Scripts::Model::PlayerModel;
using TimeCustom::GameTime;

// Expected end times are written as offsets from this second, which SetUp gives to the clock
// before the tables are loaded.
constexpr int64_t kStart = 1'800'000'000;

// Packs: "a" x2 for 100 s at 10 gems, "b" x2 for 50 s, "p" a permanent x1.5 at 10 gems, "ad" by ads;
// the forge boost comes from the exp boost mastery, x1.5 at level 0.
class BoostTest : public tests::TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    GameTime::SetNow(kStart);
    LoadTables({{"BoosterExchangeShopPackData", R"({"boostExchangePackInfos": [
                    {"Id": "a", "BaseMultiplier": 2, "DurationSeconds": 100, "Price": 10},
                    {"Id": "b", "BaseMultiplier": 2, "DurationSeconds": 50},
                    {"Id": "p", "PackType": "Permanent", "BaseMultiplier": 1.5, "Price": 10},
                    {"Id": "ad", "BaseMultiplier": 2, "DurationSeconds": 60, "Price": 99, "isByAds": true}],
                    "boosterPermanentPackInfo": {"PermanentBooster": 3}})"},
                {"SOMasteryGameData", R"({"Entries": [{"Type": "ExpBoostMultiplier",
                    "EffectValuesPerLevel": [1.5, 2]}]})"}});
    using ExpBoost = GameSignal::Game::ExpBoost;
    // std::to_string writes six decimals and four characters are kept, so a multiplier of 2 with a
    // boost running gives "final 1 2.00".
    ExpBoost::OnFinalExpMultiplierChanged.Add([this](bool any, float m) {
      events.push_back("final " + std::to_string(any) + " " + std::to_string(m).substr(0, 4));
    });
    ExpBoost::OnBoosterPackStateChanged.Add([this](const ExpBoosterPackState& state) {
      events.push_back("state " + state.PackId + " " + std::to_string(state.IsActive));
    });
    // The cast drops the fraction of a second, so the events compare as whole numbers.
    ExpBoost::OnBoosterRemainingTimeChanged.Add([this](const std::string& id, double seconds) {
      events.push_back("time " + id + " " + std::to_string(static_cast<int>(seconds)));
    });
    GameSignal::Game::Boost::OnStateChanged.Add([this] { events.push_back("forge"); });
  }
  // The order matters: get the controller, run one frame so that it listens, then send the start
  // signal. Sent before the frame, the signal would find no listener. A test that wants a stored
  // record to be seen at the start has to save it before calling this.
  BoostController& Started() {
    BoostController* boost = BoostController::Instance();
    engine::World::Tick(1 / 60.f);  // enabled: it listens for the start
    GameSignal::Game::System::OnGameInitializeStarted.Dispatch();
    return *boost;
  }
  // The clock jumps straight to the given second and the tick is sent once, however many seconds
  // were skipped.
  static void Tick(int64_t now) {
    GameTime::SetNow(now);
    TimeCustom::TimeManagerVell::OnSecondTick().Dispatch();
  }
  // Builds the record anew, so a test compares what was saved and not the object the controller
  // works with.
  static ExpBoostSaveData Reloaded() { return Korvex::Core::BaseDataSave<ExpBoostSaveData>::Create(); }

  std::vector<std::string> events;
};

TEST_F(BoostTest, NothingActiveMultipliesByOne) {
  BoostController& boost = Started();
  EXPECT_EQ(boost.FinalExpMultiplier(), 1);
  EXPECT_FALSE(boost.HasAnyBoostActive());
  // With no boost the amount comes back as it went in, and this holds for 0 and for negative
  // amounts too.
  EXPECT_EQ(boost.ApplyExpToAmount(10), 10);
  EXPECT_EQ(boost.ApplyExpToAmount(0), 0);
  EXPECT_EQ(boost.ApplyExpToAmount(-3), -3);
}

TEST_F(BoostTest, SourcesMultiplyAndRoundHalfToEven) {
  BoostController& boost = Started();
  // A price of 0 needs no gems, so the purchase works with an empty wallet. The tests that pass -1
  // pay the price in the table, 10 for "a".
  ASSERT_TRUE(boost.TryPurchaseAndActivate("a", 0));
  ASSERT_TRUE(boost.TryPurchaseAndActivate("b", 0));
  boost.AddForgeBoostTime();
  EXPECT_FLOAT_EQ(boost.FinalExpMultiplier(), 6);  // 2 x 2 x 1.5
  EXPECT_TRUE(boost.HasAnyBoostActive());
  EXPECT_EQ(boost.ApplyExpToAmount(10), 60);
  EXPECT_EQ(boost.ApplyExpToAmount(0), 0);
}

// A factor of the test's own.
class FixedSource : public IExpMultiplierSource {
 public:
  FixedSource(std::string id, float multiplier) : id_(std::move(id)), multiplier_(multiplier) {}
  std::string SourceId() const override { return id_; }
  float GetMultiplier() const override { return multiplier_; }

 private:
  std::string id_;
  float multiplier_;
};

TEST_F(BoostTest, ConversionsRoundHalfToEvenAndSaturate) {
  BoostController& boost = Started();
  boost.RegisterSource(std::make_unique<FixedSource>("quarter", 1.25f));
  boost.RegisterSource(std::make_unique<FixedSource>("quarter", 100.0f));  // the same id is refused
  EXPECT_FLOAT_EQ(boost.FinalExpMultiplier(), 1.25f);
  // 10 x 1.25 = 12.5 goes down to the even 12, while 14 x 1.25 = 17.5 goes up to the even 18.
  // Rounding halves up would give 13 for the first.
  EXPECT_EQ(boost.ApplyExpToAmount(10), 12);
  EXPECT_EQ(boost.ApplyExpToAmount(14), 18);
  boost.RegisterSource(std::make_unique<FixedSource>("huge", 1e30f));
  // 5 x 1.25 x 1e30 is far outside the int range, so the result stops at the largest 32-bit value.
  EXPECT_EQ(boost.ApplyExpToAmount(5), 2147483647);
  boost.RegisterSource(std::make_unique<FixedSource>("shrink", 1e-35f));
  // The product is 1.25 x 1e30 x 1e-35, about 0.0000125, and is raised to 1, so a tiny factor
  // can't take experience away.
  EXPECT_EQ(boost.FinalExpMultiplier(), 1);  // never below 1
}

TEST_F(BoostTest, BuyingARunningPackExtendsIt) {
  BoostController& boost = Started();
  CurrencyCtrl::AddCurrency(PlayerCurrencyType::Gem, 25, "test");
  // The start has already reported the state of the packs; clearing leaves the purchase's own
  // events.
  events.clear();
  ASSERT_TRUE(boost.TryPurchaseAndActivate("a", -1));
  // A purchase reports the new multiplier first, then the pack's state, then its remaining time.
  EXPECT_EQ(events, (std::vector<std::string>{"final 1 2.00", "state a 1", "time a 100"}));
  GameTime::SetNow(kStart + 30);
  // Time is added to the running end, not to the present: the end moves from +100 to +200, which
  // leaves 170 s at +30. Counting from now would end at +130. The gems go from 25 to 15 to 5.
  ASSERT_TRUE(boost.TryPurchaseAndActivate("a", -1));
  EXPECT_EQ(PlayerModel::PlayerGem().Value(), 5);
  EXPECT_FALSE(boost.TryPurchaseAndActivate("a", -1));  // 5 gems do not cover 10
  const ExpBoostSaveData stored = Reloaded();
  // The second purchase moves the end of the existing entry; it adds no second entry for the same
  // pack.
  ASSERT_EQ(stored.ActiveTemporaryBoosters.size(), 1u);
  EXPECT_EQ(stored.ActiveTemporaryBoosters[0].EndTimeUtc, kStart + 200);
  EXPECT_DOUBLE_EQ(boost.GetTemporaryBoosterRemainingSeconds("a"), 170);
  EXPECT_FALSE(boost.TryPurchaseAndActivate("nope", 0));
}

TEST_F(BoostTest, AHeldPermanentPackIsRefusedBeforeThePrice) {
  BoostController& boost = Started();
  CurrencyCtrl::AddCurrency(PlayerCurrencyType::Gem, 30, "test");
  ASSERT_TRUE(boost.TryPurchaseAndActivate("p", -1));
  // 20 gems are left and the price is 10, so the refusal comes from holding the pack, and the
  // balance must stay at 20.
  EXPECT_FALSE(boost.TryPurchaseAndActivate("p", -1));
  EXPECT_EQ(PlayerModel::PlayerGem().Value(), 20);
  EXPECT_TRUE(boost.GetBoosterPackState("p").IsActive);
  EXPECT_FLOAT_EQ(boost.GetBoosterPackState("p").Multiplier, 1.5f);
  EXPECT_FLOAT_EQ(boost.FinalExpMultiplier(), 1.5f);
  // This permanent booster is apart from pack "p": it has its own flag in the record and takes its
  // x3 from boosterPermanentPackInfo. The two multiply, 1.5 x 3 = 4.5.
  ASSERT_TRUE(boost.PurchaseBoosterPermanentPack());
  EXPECT_FALSE(boost.PurchaseBoosterPermanentPack());
  EXPECT_FLOAT_EQ(boost.FinalExpMultiplier(), 4.5f);
  const ExpBoostSaveData stored = Reloaded();
  EXPECT_TRUE(stored.IsOwnBoosterPermanent);
  EXPECT_TRUE(stored.HasPermanent("p"));
}

TEST_F(BoostTest, ThePaidShopPathRefusesAdPacks) {
  BoostController& boost = Started();
  const BoosterExchangeShopPackData* packs = BoosterExchangeShopPackData::Instance();
  int bought = 0;
  EXPECT_FALSE(boost.TryPurchaseBoosterPack(packs->GetPack("ad"), [&] { ++bought; }));
  EXPECT_FALSE(boost.TryPurchaseBoosterPack(nullptr, [&] { ++bought; }));
  // "b" has no Price in the table, so it can be bought with an empty wallet. The refused calls
  // before it must not run their callback, which is why the count ends at 1.
  EXPECT_TRUE(boost.TryPurchaseBoosterPack(packs->GetPack("b"), [&] { ++bought; }));
  EXPECT_EQ(bought, 1);
  EXPECT_EQ(BoosterExchangeShopPackData::GetExchangeReward(packs->GetPack("p")), "x1.5 Exp Boost");
  EXPECT_EQ(BoosterExchangeShopPackData::TimeExchangeReward(packs->GetPack("p")), "Permanent");
  // 100 s hold one whole minute; the other 40 s are not shown.
  EXPECT_EQ(BoosterExchangeShopPackData::TimeExchangeReward(packs->GetPack("a")), "1m");
  EXPECT_EQ(BoosterExchangeShopPackData::TimeExchangeReward(nullptr), "");
}

TEST_F(BoostTest, ForgeBoostAddsFiveMinutesAndEndsOnTheTick) {
  BoostController& boost = Started();
  boost.AddForgeBoostTime();
  boost.AddForgeBoostTime();
  // The second call adds to the first, 2 x 300 s = 600 s, and the stored end moves with it.
  EXPECT_DOUBLE_EQ(boost.RemainingSeconds(), 600);
  EXPECT_EQ(Reloaded().ExpireForgeBoostTime, kStart + 600);
  EXPECT_FLOAT_EQ(boost.FinalExpMultiplier(), 1.5f);
  // Unlocking moves the forge boost from the first effect value, 1.5, to the second, 2. The test
  // writes to the mastery record directly, so it also sends the unlock signal itself.
  MasteryManager::Instance()->MasteryDataSave().SetUnlocked(MasteryType::ExpBoostMultiplier, true);
  GameSignal::Game::Mastery::OnMasteryUnlocked.Dispatch(MasteryType::ExpBoostMultiplier);
  EXPECT_FLOAT_EQ(boost.FinalExpMultiplier(), 2);
  events.clear();
  // With one second left the tick reports nothing. At +600 the end equals the present second, and
  // that already counts as over.
  Tick(kStart + 599);
  EXPECT_TRUE(events.empty());
  Tick(kStart + 600);
  EXPECT_EQ(events, (std::vector<std::string>{"final 0 1.00", "forge"}));
  EXPECT_FALSE(boost.IsForgeBoostActive());
  events.clear();
  Tick(kStart + 601);  // it left the tick
  EXPECT_TRUE(events.empty());
}

TEST_F(BoostTest, APackThatRanOutWhileClosedIsRemovedAtTheNextStart) {
  {
    // Saved before the start, as if the game had been closed: "a" ended 5 s ago and "b" has 40 s
    // left.
    ExpBoostSaveData record = Reloaded();
    record.ActiveTemporaryBoosters.push_back({"a", kStart - 5});
    record.ActiveTemporaryBoosters.push_back({"b", kStart + 40});
    record.PublicSave();
  }
  BoostController& boost = Started();
  // The expired pack is removed and reported first, so the multiplier that follows counts "b"
  // alone. Then the state of all four packs comes in table order, and last the time of the one
  // that runs.
  EXPECT_EQ(events, (std::vector<std::string>{"state a 0", "time a 0", "final 1 2.00", "state a 0",
                                              "state b 1", "state p 0", "state ad 0", "time b 40"}));
  ASSERT_EQ(Reloaded().ActiveTemporaryBoosters.size(), 1u);
  events.clear();
  Tick(kStart + 10);
  EXPECT_EQ(events, (std::vector<std::string>{"time b 30"}));
  events.clear();
  Tick(kStart + 40);
  // At its end a pack reports its state and a time of 0 before the multiplier, whereas a purchase
  // reports the multiplier first.
  EXPECT_EQ(events, (std::vector<std::string>{"state b 0", "time b 0", "final 0 1.00"}));
  EXPECT_TRUE(Reloaded().ActiveTemporaryBoosters.empty());
  EXPECT_FALSE(boost.HasAnyBoostActive());
}

class BoostContentTest : public tests::ShippedContentTest {};

TEST_F(BoostContentTest, ShippedPacksAreGemPricedBesidesOneAdPack) {
  const BoosterExchangeShopPackData* packs = BoosterExchangeShopPackData::Instance();
  ASSERT_NE(packs, nullptr);
  ASSERT_NE(SOBoostGameData::Instance(), nullptr);
  int adPacks = 0;
  for (const BoostExchangeShopPackInfo& pack : packs->GetAllPacks()) {
    SCOPED_TRACE(pack.Id);
    // Comparing addresses finds repeated ids: a lookup returns one row per id, so of two rows with
    // the same id one would not match.
    EXPECT_EQ(packs->GetPack(pack.Id), &pack);  // ids are unique
    EXPECT_GT(pack.BaseMultiplier, 1);
    EXPECT_GT(pack.DurationSeconds, 0);
    if (pack.isByAds) {
      ++adPacks;
    } else {
      EXPECT_EQ(pack.CurrencyType, ExpBoosterCurrencyType::Gem);
      EXPECT_GT(pack.Price, 0);
    }
  }
  EXPECT_EQ(adPacks, 1);
  EXPECT_GE(packs->GetAllPacks().size(), 3u);
}

}  // namespace
}  // namespace Games
