/*
 * Checks the mastery rules at three depths: the level formulas of a bare table entry, the manager
 * and controller over a small JSON table, and the shipped table. The fixture's Load puts the table
 * in place, fetches the manager and then hooks the signals, so a test has to call it before using
 * the manager. Wallet calls supply gems and bones, the manager spends them, and the tests compare
 * the signal order, the remaining balance and a record read back from storage. The analytics test
 * also reads the event log, and the content test holds the shipped values to the limits the batch
 * code relies on.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/mastery/mastery_controller.h"
#include "game/data/mastery/mastery_manager.h"
#include "game/data/player/player_model.h"
#include "game/data/signals/game_signal.h"
#include "game/data/wallet/currency_ctrl.h"
#include "game/data/wallet/resources_ctrl.h"
#include "platform/scene/object.h"
#include "platform/services/event_log.h"
#include "sdk/firebase_utils.h"
#include "tests/game/data/table_fixture.h"

namespace Games {
namespace {

using Scripts::Model::PlayerModel;

// With no list set, the expected values follow straight lines: the boost gives 1 + 2 * level
// (level 2 is 5) and the loot entry 2 * level (level 2 is 4). A negative level counts as level 0.
// Costs are linear too: 100 + 50 * level for upgrades, so level 49 costs 2550.
TEST(MasteryEntryTest, EffectValuesByLevel) {
  SOMasteryEntry boost;
  boost.Type = MasteryType::ExpBoostMultiplier;
  SOMasteryEntry loot;
  EXPECT_EQ(boost.GetEffectValueAtLevel(0), 1);
  EXPECT_EQ(boost.GetEffectValueAtLevel(2), 5);
  EXPECT_EQ(boost.GetEffectValueAtLevel(-1), 1);
  EXPECT_EQ(loot.GetEffectValueAtLevel(0), 0);
  EXPECT_EQ(loot.GetEffectValueAtLevel(2), 4);
  EXPECT_EQ(loot.GetEffectValueAtLevel(-1), 0);
  // The list is indexed by level starting at 0, so three values cover levels 0 to 2 and level 3
  // goes back to 1 + 2 * 3 = 7.
  boost.EffectValuesPerLevel = {1, 1.5f, 2};
  EXPECT_EQ(boost.GetEffectValueAtLevel(2), 2);
  EXPECT_EQ(boost.GetEffectValueAtLevel(3), 7);  // past the list: the formula
  EXPECT_EQ(boost.FormatEffectValue(2.5f), "x2.50");
  EXPECT_EQ(loot.FormatEffectValue(3), "3");
  EXPECT_EQ(loot.GetUpgradeCost(1), 150);
  EXPECT_EQ(loot.GetUpgradeCost(49), 2550);
  EXPECT_EQ(SOMasteryGameData().GetUnlockCost(2), 90);
}

class MasteryTest : public tests::TableTest {
 protected:
  // The first default entry has no DisplayName on purpose: the view test relies on the fallback to
  // the type's name.
  void Load(const std::string& entries = R"([{"Type": "AutoLootSpeed", "eventName": "auto"},
                                              {"Type": "ExpBoostMultiplier", "DisplayName": "Boost"}])") {
    LoadTables({{"SOMasteryGameData", R"({"Entries": )" + entries + "}"}});
    mastery = MasteryManager::Instance();
    using Signals = GameSignal::Game::Mastery;
    // The handlers all append to one list, so a comparison with events checks the order between
    // different signals as well as their presence.
    Signals::OnMasteryDataChanged.Add([this] { events.push_back("changed"); });
    GameSignal::UI::Mastery::OnRefresh.Add([this] { events.push_back("refresh"); });
    Signals::OnMasteryUnlocked.Add([this](MasteryType t) { events.push_back("unlock " + Name(t)); });
    Signals::OnMasteryUpgraded.Add([this](MasteryType t) { events.push_back("upgrade " + Name(t)); });
  }
  static std::string Name(MasteryType type) { return std::to_string(static_cast<int>(type)); }
  // Builds a separate record from storage, so a change seen here was really saved and does not
  // just sit in the manager's memory.
  static MasteryDataSave Reloaded() { return Korvex::Core::BaseDataSave<MasteryDataSave>::Create(); }

  MasteryManager* mastery = nullptr;
  std::vector<std::string> events;
};

// The price grows by 30 with each unlock. From 89 gems the first unlock leaves 59, one short of
// the next price of 60, and a single added gem tips the check.
TEST_F(MasteryTest, UnlocksGoInTableOrderAtAGrowingGemPrice) {
  Load();
  CurrencyCtrl::AddCurrency(PlayerCurrencyType::Gem, 89, "test");
  EXPECT_EQ(mastery->GetNextUnlockCost(), 30);
  ASSERT_TRUE(mastery->TryUnlockNext());
  EXPECT_EQ(events, (std::vector<std::string>{"changed", "refresh", "unlock 0"}));
  EXPECT_EQ(mastery->GetCurrentLevel(MasteryType::AutoLootSpeed), 1);
  EXPECT_EQ(mastery->GetNextUnlockCost(), 60);
  EXPECT_FALSE(mastery->CanUnlockNext());  // 59 gems left
  EXPECT_FALSE(mastery->TryUnlockNext());
  EXPECT_EQ(PlayerModel::PlayerGem().Value(), 59);
  CurrencyCtrl::AddCurrency(PlayerCurrencyType::Gem, 1, "test");
  ASSERT_TRUE(mastery->TryUnlockNext());
  EXPECT_FALSE(mastery->HasLockedMastery());
  // With nothing left to unlock the call has to fail before it takes payment; the balance check
  // that follows covers the gems.
  EXPECT_FALSE(mastery->TryUnlockNext());
  EXPECT_EQ(PlayerModel::PlayerGem().Value(), 0);
  MasteryDataSave stored = Reloaded();
  EXPECT_TRUE(stored.IsTypeUnlocked(MasteryType::ExpBoostMultiplier));
  EXPECT_EQ(stored.GetLevel(MasteryType::ExpBoostMultiplier), 1);
}

TEST_F(MasteryTest, UpgradesPayTheirCurrencyUpToTheMaximum) {
  Load();
  CurrencyCtrl::AddCurrency(PlayerCurrencyType::Gem, 30, "test");
  ASSERT_TRUE(mastery->TryUnlockNext());
  EXPECT_EQ(mastery->GetUpgradeCost(MasteryType::AutoLootSpeed), 150);
  // One bone below the price of 150, to pin the comparison at its edge.
  ResourcesCtrl::AddResources(PlayerResourcesType::Bone, 149);
  EXPECT_FALSE(mastery->CanUpgrade(MasteryType::AutoLootSpeed));
  EXPECT_FALSE(mastery->TryUpgrade(MasteryType::AutoLootSpeed));
  ResourcesCtrl::AddResources(PlayerResourcesType::Bone, 1);
  // Drops the signals of the unlock, so that the list below holds those of the upgrade alone.
  events.clear();
  ASSERT_TRUE(mastery->TryUpgrade(MasteryType::AutoLootSpeed));
  EXPECT_EQ(events, (std::vector<std::string>{"changed", "refresh", "upgrade 0"}));
  EXPECT_EQ(PlayerModel::PlayerBone().Value(), 0);
  EXPECT_EQ(Reloaded().GetLevel(MasteryType::AutoLootSpeed), 2);
  EXPECT_FALSE(mastery->TryUpgrade(MasteryType::ExpBoostMultiplier));  // locked

  // Sets the level directly instead of paying for 49 upgrades. The 10000 bones would cover another
  // step at the linear price (2600), so the refusal comes from the maximum level and not from the
  // balance.
  mastery->MasteryDataSave().SetLevel(MasteryType::AutoLootSpeed, 50);
  ResourcesCtrl::AddResources(PlayerResourcesType::Bone, 10000);
  EXPECT_FALSE(mastery->TryUpgrade(MasteryType::AutoLootSpeed));
  // At the maximum there is no next step: the view shows a cost of 0 and repeats the current value
  // as the next one.
  const MasteryViewData view = mastery->GetViewData(MasteryType::AutoLootSpeed);
  EXPECT_TRUE(view.IsMaxLevel);
  EXPECT_EQ(view.UpgradeCost, 0);
  EXPECT_EQ(view.NextValue, view.CurrentValue);
  EXPECT_EQ(view.DisplayName, "AutoLootSpeed");
  EXPECT_FALSE(view.CanUpgrade);
}

// The saved flag alone does not unlock a mastery; the table must hold an entry for it too. Without
// one the effect is 0 and the mastery counts as being at its maximum, which is 0.
TEST_F(MasteryTest, AMasteryMissingFromTheTableStaysLocked) {
  Load(R"([{"Type": "AutoLootSpeed"}])");
  mastery->MasteryDataSave().SetUnlocked(MasteryType::ExpBoostMultiplier, true);
  EXPECT_FALSE(mastery->IsUnlocked(MasteryType::ExpBoostMultiplier));
  EXPECT_EQ(mastery->GetEffectValue(MasteryType::ExpBoostMultiplier), 0);
  EXPECT_TRUE(mastery->IsMaxLevel(MasteryType::ExpBoostMultiplier));
  const MasteryViewData view = mastery->GetViewData(MasteryType::ExpBoostMultiplier);
  EXPECT_EQ(view.DisplayName, "ExpBoostMultiplier");
  EXPECT_TRUE(view.IsMaxLevel);
  EXPECT_EQ(view.MaxLevel, 0);
}

// The values sit exactly on halves to tell the rounding modes apart: 2.5 gives 2 and 3.5 gives 4,
// where rounding half up would give 3 and 4.
TEST_F(MasteryTest, AutoLootBatchRoundsHalfToEvenAndIsAtLeastOne) {
  Load(R"([{"Type": "AutoLootSpeed", "EffectValuesPerLevel": [0, 2.5, 3.5]}])");
  MasteryController* controller = MasteryController::Instance();
  EXPECT_EQ(controller->GetAutoLootConcurrentCount(), 1);  // locked
  mastery->MasteryDataSave().SetUnlocked(MasteryType::AutoLootSpeed, true);
  EXPECT_EQ(controller->GetAutoLootConcurrentCount(), 2);
  mastery->MasteryDataSave().SetLevel(MasteryType::AutoLootSpeed, 2);
  EXPECT_EQ(controller->GetAutoLootConcurrentCount(), 4);
  // Level 0 has the effect 0. The minimum of one applies to the batch count, while GetEffectValue
  // still returns the raw 0.
  mastery->MasteryDataSave().SetLevel(MasteryType::AutoLootSpeed, 0);
  EXPECT_EQ(controller->GetAutoLootConcurrentCount(), 1);
  EXPECT_EQ(controller->GetEffectValue(MasteryType::AutoLootSpeed), 0);
}

TEST_F(MasteryTest, UnlocksAndUpgradesAreReportedToAnalytics) {
  Load(R"([{"Type": "AutoLootSpeed", "eventName": "auto_loot"}])");
  // The Firebase component and the unread log are set up before the first unlock, so that both
  // events can be caught.
  engine::Object::Create("Firebase").Add<Korvex::SDK::FirebaseUtils>();
  engine::EventLog::KeepUnread();
  CurrencyCtrl::AddCurrency(PlayerCurrencyType::Gem, 30, "test");
  ResourcesCtrl::AddResources(PlayerResourcesType::Bone, 149);
  ASSERT_TRUE(mastery->TryUnlockNext());
  EXPECT_FALSE(mastery->TryUpgrade(MasteryType::AutoLootSpeed));  // 150 bones needed: nothing is sent
  ResourcesCtrl::AddResources(PlayerResourcesType::Bone, 1);
  ASSERT_TRUE(mastery->TryUpgrade(MasteryType::AutoLootSpeed));
  // The upgrade event carries the level before the step: the unlock gave level 1 and the upgrade
  // moved it to 2, yet level_item is "1", sent as text.
  EXPECT_EQ(
      engine::EventLog::TakeUnread(),
      (std::vector<std::string>{
          R"({"service":"firebase","name":"master_buy","params":{"item":"auto_loot"}})",
          R"({"service":"firebase","name":"master_upgrade","params":{"item":"auto_loot","level_item":"1"}})",
      }));
}

class MasteryContentTest : public tests::ShippedContentTest {};

TEST_F(MasteryContentTest, ShippedMasteriesHaveExplicitEffects) {
  const SOMasteryGameData* table = SOMasteryGameData::Instance();
  ASSERT_NE(table, nullptr);
  const SOMasteryEntry* loot = table->GetEntry(MasteryType::AutoLootSpeed);
  const SOMasteryEntry* boost = table->GetEntry(MasteryType::ExpBoostMultiplier);
  ASSERT_NE(loot, nullptr);
  ASSERT_NE(boost, nullptr);
  for (const SOMasteryEntry* entry : {loot, boost}) {
    SCOPED_TRACE(entry->DisplayName);
    EXPECT_FALSE(entry->DisplayName.empty());
    EXPECT_FALSE(entry->eventName.empty());
    // Levels run from 0 to MaxLevel, so the list needs one value more than MaxLevel. A shorter
    // list would let the formula fill the top levels unnoticed.
    ASSERT_GE(entry->EffectValuesPerLevel.size(), static_cast<size_t>(entry->MaxLevel) + 1);
    for (int level = 1; level <= entry->MaxLevel; ++level)
      EXPECT_GE(entry->GetEffectValueAtLevel(level), entry->GetEffectValueAtLevel(level - 1));
  }
  EXPECT_LE(loot->MaxLevel, 10);
  EXPECT_EQ(loot->GetEffectValueAtLevel(0), 1);  // the smallest batch is one item
  // The controller rounds the batch, so a fractional value would show one number and loot another.
  // The cast to int drops any fraction: 2.5 would become 2 and fail.
  for (int level = 0; level <= loot->MaxLevel; ++level) {
    const float batch = loot->GetEffectValueAtLevel(level);
    EXPECT_EQ(batch, static_cast<float>(static_cast<int>(batch)));  // whole items
  }
  // The formula would give 1 here, so this also shows that the value comes from the list.
  EXPECT_FLOAT_EQ(boost->GetEffectValueAtLevel(0), 2.0f);
}

}  // namespace
}  // namespace Games
