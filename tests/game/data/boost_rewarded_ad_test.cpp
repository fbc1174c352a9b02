/*
 * Buys booster packs by rewarded ad through BoostController, with the shipped tables and the local
 * ad service. The fixture keeps one pack that is paid by an ad and one that has a price. Both
 * tests start the ads, ask for a pack and count the callbacks in an Outcome, then ask the
 * controller whether the booster runs.
 */
#include <gtest/gtest.h>

#include "game/data/ads/ads_rule_custom_devar.h"
#include "game/data/boost/boost_controller.h"
#include "platform/services/local_ads.h"
#include "tests/sdk/ads_manager_fixture.h"

namespace Games::tests {
namespace {

using engine::LocalAds;

// The shipped booster packs over the local ad service.
class BoostRewardedAdTest : public Korvex::SDK::tests::AdsManagerTest {
 protected:
  void SetUp() override {
    AdsManagerTest::SetUp();
    LoadShippedTables();
    const BoosterExchangeShopPackData* packs = BoosterExchangeShopPackData::Instance();
    ASSERT_NE(packs, nullptr);
    // The last pack of each kind stays. The pointers aim into the table's own list, so they hold
    // only while that list is unchanged.
    for (const BoostExchangeShopPackInfo& pack : packs->GetAllPacks())
      (pack.isByAds ? adPack : paidPack) = &pack;
    ASSERT_NE(adPack, nullptr);
    ASSERT_NE(paidPack, nullptr);
    boost = BoostController::Instance();
  }

  const BoostExchangeShopPackInfo* adPack = nullptr;
  const BoostExchangeShopPackInfo* paidPack = nullptr;
  BoostController* boost = nullptr;
};

TEST_F(BoostRewardedAdTest, AWatchedAdGrantsThePackForFree) {
  StartAds();
  Outcome outcome;
  boost->TryPurchaseBoosterPackByRewardedAd(adPack, outcome.Success(), outcome.Fail());
  ASSERT_NE(Card(), nullptr);
  EXPECT_FALSE(boost->IsTemporaryBoosterActive(adPack->Id));  // nothing before the reward
  RunFor(3.5);
  EXPECT_EQ(outcome.success, 1);
  EXPECT_EQ(outcome.fail, 0);
  EXPECT_TRUE(boost->IsTemporaryBoosterActive(adPack->Id));
  EXPECT_TRUE(boost->ExpBoostSaveData().ActiveTemporaryBoosters.size() == 1);
}

TEST_F(BoostRewardedAdTest, NoAdOrNoAdPackFailsWithoutGranting) {
  LocalAds::SetFill(engine::AdFill::NoFill);
  StartAds();
  Outcome outcome;
  boost->TryPurchaseBoosterPackByRewardedAd(adPack, outcome.Success(), outcome.Fail());
  RunFor(1);
  EXPECT_EQ(outcome.success, 0);
  EXPECT_EQ(outcome.fail, 1);
  EXPECT_FALSE(boost->IsTemporaryBoosterActive(adPack->Id));

  // The same outcome goes on counting: 1 failure from the empty fill, 1 for the paid pack and 1
  // for null make 3. Time is not run in between, so these failures must come inside the calls.
  boost->TryPurchaseBoosterPackByRewardedAd(paidPack, outcome.Success(), outcome.Fail());
  boost->TryPurchaseBoosterPackByRewardedAd(nullptr, outcome.Success(), outcome.Fail());
  EXPECT_EQ(outcome.fail, 3);  // at once, without an ad
  EXPECT_EQ(Card(), nullptr);
  EXPECT_FALSE(boost->IsTemporaryBoosterActive(paidPack->Id));
}

}  // namespace
}  // namespace Games::tests
