/*
 * Exercises the player's balances through the currency, resource and reward controllers, and
 * counts how often the notify signal is raised. The controllers change values held by PlayerModel,
 * whose OnValueChange listeners show which balance moved and in what order. Rewards pass through a
 * scaling step before they reach a balance, so the limits on amounts matter on both paths.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "game/data/player/player_model.h"
#include "game/data/wallet/currency_ctrl.h"
#include "game/data/wallet/resources_ctrl.h"
#include "game/data/wallet/reward_ctrl.h"
#include "game/screens/notify/notify_ui_handler.h"
#include "tests/core/core_test_fixture.h"

namespace Games {
namespace {

using Scripts::Model::PlayerModel;

class WalletTest : public Korvex::Core::tests::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    // Counts refreshes across the currency, resource and reward calls of a test, starting from
    // zero.
    NotifyUIHandler::Notify.Add([this] { ++notified; });
  }
  int notified = 0;
};

TEST_F(WalletTest, AmountsOfZeroOrLessChangeNothingAndRefreshNothing) {
  int changes = 0;
  PlayerModel::PlayerGem().OnValueChange.Add([&](float) { ++changes; });
  CurrencyCtrl::AddCurrency(PlayerCurrencyType::Gem, 0, "");
  CurrencyCtrl::AddCurrency(PlayerCurrencyType::Gem, -5, "");
  CurrencyCtrl::SubtractCurrency(PlayerCurrencyType::Gem, 0);
  ResourcesCtrl::AddResources(PlayerResourcesType::Brick, -1);
  // NaN compares false with everything, so a guard written as `amount <= 0` would let it through
  // and turn the balance into NaN.
  ResourcesCtrl::SubtractResources(PlayerResourcesType::Bone, std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(notified, 0);
  EXPECT_EQ(PlayerModel::PlayerGem().Value(), 0.0f);
}

TEST_F(WalletTest, BalancesAreFloatsThatMayGoNegative) {
  ResourcesCtrl::AddResources(PlayerResourcesType::Brick, 12.5f);
  EXPECT_EQ(PlayerModel::PlayerBrick().Value(), 12.5f);
  ResourcesCtrl::SetDefaultCurrency(PlayerResourcesType::Bone, 3);
  // One notification for the two calls above: adding an amount and setting a default do not both
  // raise it.
  EXPECT_EQ(notified, 1);
  ResourcesCtrl::SubtractResources(PlayerResourcesType::Bone, 10);
  EXPECT_EQ(PlayerModel::PlayerBone().Value(), -7.0f);
  EXPECT_EQ(notified, 2);
  // The balance is 3 - 10 = -7, so even a price of 0 is out of reach. The check compares with the
  // balance and has no shortcut for free items.
  EXPECT_FALSE(ResourcesCtrl::IsEnoughBone(0));
  // An amount equal to the balance is enough.
  EXPECT_TRUE(ResourcesCtrl::IsEnoughBrick(12.5f));
  EXPECT_FALSE(ResourcesCtrl::IsEnoughBrick(12.6f));

  CurrencyCtrl::AddCurrency(PlayerCurrencyType::Gem, 20, "battle_pass");
  CurrencyCtrl::SubtractCurrency(PlayerCurrencyType::Gem, 5, "use_gem_in_shop");
  EXPECT_EQ(PlayerModel::PlayerGem().Value(), 15.0f);
  EXPECT_TRUE(CurrencyCtrl::IsEnoughGem(15));
  EXPECT_FALSE(CurrencyCtrl::IsEnoughGem(15.5f));
  EXPECT_EQ(Korvex::Core::LocalStorageUtils::GetFloat("s_c_key_Gem"), 15.0f);
}

TEST_F(WalletTest, ATypeOutsideItsEnumerationThrowsAndChangesNothing) {
  try {
    ResourcesCtrl::AddResources(static_cast<PlayerResourcesType>(7), 5);
    FAIL();
  } catch (const std::out_of_range& e) {
    // The message has to name the offending parameter and carry its numeric value, here 7.
    EXPECT_NE(std::string(e.what()).find("'type'"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("7"), std::string::npos);
  }
  EXPECT_THROW(CurrencyCtrl::SubtractCurrency(static_cast<PlayerCurrencyType>(1), 5), std::out_of_range);
  EXPECT_THROW(CurrencyCtrl::SetDefaultCurrency(static_cast<PlayerCurrencyType>(2), 5), std::out_of_range);
  // No refresh was raised by the three rejected calls, whichever controller or operation was used.
  EXPECT_EQ(notified, 0);
}

TEST_F(WalletTest, RewardsAreScaledAndNeverNegative) {
  struct Case {
    int amountRw, scale, want;
  };
  // The product is held between 0 and the largest int: 5 * -1 and -4 * 1 both give 0. The last
  // case is 2^32, which does not fit a 32-bit int, so the multiplication needs a wider type before
  // it is limited.
  const Case cases[] = {{5, 3, 15}, {5, -1, 0}, {-4, 1, 0}, {1 << 30, 4, std::numeric_limits<int>::max()}};
  for (const Case& c : cases) EXPECT_EQ(RewardCtrl::ScaledAmount(c.amountRw, c.scale), c.want);

  RewardCtrl::ClaimReward(RewardData{RewardType::Brick, 5}, "", {}, false, 3);
  EXPECT_EQ(PlayerModel::PlayerBrick().Value(), 15.0f);
  // A scale of -1 reduces the reward to 0, and a zero amount neither changes the balance nor
  // notifies, so the count stays at 1.
  RewardCtrl::ClaimReward(RewardData{RewardType::Brick, 5}, "", {}, false, -1);
  EXPECT_EQ(PlayerModel::PlayerBrick().Value(), 15.0f);
  EXPECT_EQ(notified, 1);
}

TEST_F(WalletTest, AListIsGrantedInOrderAndUnknownKindsGrantNothing) {
  std::vector<std::string> order;
  PlayerModel::PlayerGem().OnValueChange.Add(
      [&](float v) { order.push_back("gem " + std::to_string(int(v))); });
  PlayerModel::PlayerBone().OnValueChange.Add(
      [&](float v) { order.push_back("bone " + std::to_string(int(v))); });
  // The unknown kind sits in the middle to show that it is skipped without ending the loop: bone
  // is still granted after it. Two notifications match the two known kinds.
  const std::vector<RewardData> rewards = {
      {RewardType::Gem, 10}, {static_cast<RewardType>(99), 4}, {RewardType::Bone, 3}};
  RewardCtrl::ClaimReward(rewards, "battle_pass", {1, 2}, true, 1);
  EXPECT_EQ(order, (std::vector<std::string>{"gem 10", "bone 3"}));
  EXPECT_EQ(notified, 2);
}

}  // namespace
}  // namespace Games
