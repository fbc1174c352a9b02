/*
 * Tests the rules behind the nickname, offline earnings, mastery detail and rewarded chest views,
 * built by hand from bare objects with just the fields a test needs. The nickname check is a
 * static call and needs no world. The others read small tables loaded by the fixture, and the
 * world is destroyed before the content under it is torn down. The chest test also fixes the clock
 * and advances it together with the frames, so its minute-long waits run at once and at known
 * times.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/data/forge/so_rarity_config_data.h"
#include "game/data/game/so_offline_earning_game_data.h"
#include "game/data/mastery/mastery_manager.h"
#include "game/data/player/player_model.h"
#include "game/data/signals/game_signal.h"
#include "game/screens/mastery/mastery_popup.h"
#include "game/screens/offline/offline_earning_popup.h"
#include "game/screens/profile/nickname_popup.h"
#include "game/screens/rewarded_chest/rewarded_chest_ui.h"
#include "platform/base/clock.h"
#include "platform/canvas/text/text.h"
#include "platform/scene/object.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/world.h"
#include "tests/game/data/equipment_test_content.h"

namespace Games::tests {
namespace {

TEST(NicknameCheck, TheFirstBrokenRuleWinsAndLengthCountsSixteenBitUnits) {
  const std::string lengthError = "Nickname must be 3-15 characters.";
  const std::string charsError = "Nickname can only contain letters, numbers and '_'.";
  struct Case {
    std::string name;
    std::string error;
  };
  // The three Player names are 14, 15 and 16 characters long, on both sides of the upper limit.
  // Blanks alone count as empty, and a trailing line break is not trimmed but refused as a
  // character.
  const Case cases[] = {
      {"", "Nickname cannot be empty."},
      {"  \t ", "Nickname cannot be empty."},
      {"ab", lengthError},
      {"abc", ""},
      {"Player_0123456", ""},
      {"Player_01234567", ""},
      {"Player_012345678", lengthError},
      {"ab cd", charsError},
      {"Zoë", charsError},
      // One character beyond the basic plane is two units: three units, so the length passes.
      {"a\U0001F600", charsError},
      {"abc\n", charsError},
  };
  for (const Case& c : cases) {
    // Starts with leftover text, so a valid name must actively clear the message.
    std::string error = "stale";
    EXPECT_EQ(NicknamePopup::CheckNickname(c.name, error), c.error.empty()) << c.name;
    EXPECT_EQ(error, c.error) << c.name;
  }
}

class PopupLogicTest : public EquipmentContentTest {
 protected:
  void SetUp() override {
    EquipmentContentTest::SetUp();
    // The 100000 experience needed for a forge level is far above what the tests earn, so their
    // payouts leave the level alone. AutoLootSpeed lists four effects for MaxLevel 3 because the
    // first belongs to level 0.
    LoadTables({{"SORarityConfigData", R"({"forgeEquipRarityWeight": [
                   {"LootExpLevelUp": 100000, "RarityWeight": [{"RarityType": "Common", "Weight": 10000}]}]})"},
                {"SOOfflineEarningGameData", R"({"minOfflineSeconds": 60, "maxOfflineSeconds": 14400,
                   "adsMultiplier": 2, "BaseExpLootPerHour": 10000, "BaseBrickPerHour": 10000})"},
                {"SOMasteryGameData", R"({"BaseUnlockGemCost": 30, "Entries": [
                   {"Type": "AutoLootSpeed", "MaxLevel": 3, "CurrencyType": "Gem", "BaseUpgradeCost": 0,
                    "UpgradeCostPerLevel": 0, "EffectValuesPerLevel": [1, 2, 3, 5]},
                   {"Type": "ExpBoostMultiplier", "MaxLevel": 1, "CurrencyType": "Gem",
                    "EffectValuesPerLevel": [2, 2.5]}]})"}});
  }
  void TearDown() override {
    engine::World::DestroyAll();
    EquipmentContentTest::TearDown();
  }

  static engine::Text& AddText(engine::Object& parent, const char* name) {
    return engine::Object::CreateUI(name, &parent).Add<engine::Text>();
  }
  // Frames of a clock that moves with them, as the game's real time does.
  static void Play(float seconds) {
    // Clock and world take the same step. The loop runs whole frames, so the time played can pass
    // the requested seconds by a fraction of a frame.
    for (float t = 0; t < seconds; t += 1 / 60.0f) {
      engine::Clock::Advance(1 / 60.0);
      engine::World::Tick(1 / 60.0f);
    }
  }
  static float Bricks() { return Scripts::Model::PlayerModel::PlayerBrick().Value(); }
  static int64_t LootExp() { return SORarityConfigData::Instance()->ExperienceLevelRarityDataSave().LootExp; }
};

TEST_F(PopupLogicTest, OfflineEarningsArePaidOncePerInitAtTheCappedAbsence) {
  engine::Object& root = engine::Object::CreateUI("OfflineEarningPopup");
  auto& popup = root.Add<OfflineEarningPopup>();
  // Pure red makes the colour tag in the texts predictable: #FF0000FF.
  popup.color = engine::Color{1, 0, 0, 1};
  popup.durationText = &AddText(root, "durationText");
  popup.summaryText = &AddText(root, "summaryText");
  Frames(1);

  // Two hours at forge level 0: 10 an hour of each.
  popup.Init(7200);
  EXPECT_EQ(popup.durationText->Value(),
            "while you were away for <color=#FF0000FF>02h:00m</color> your hero continued fighting");
  EXPECT_EQ(popup.summaryText->Value(),
            "Defeated <color=#FF0000FF>10</color> enemies\r\nFound <sprite "
            "index=0><color=#FF0000FF>20</color> loot "
            "boxes");
  const float bricks = Bricks();
  // A multiplier of 0 pays nothing and does not use up the claim.
  popup.Claim(0);
  EXPECT_FALSE(popup.Claimed());
  // Two hours at 10 an hour are 20 of each, doubled to 40. The second call comes after the claim
  // is spent and adds nothing.
  popup.Claim(2);
  popup.Claim(1);
  EXPECT_EQ(Bricks(), bricks + 40);
  EXPECT_EQ(LootExp(), 40);

  // A day away counts four hours, and a new Init re-arms the claim.
  popup.Init(86400);
  EXPECT_EQ(popup.durationText->Value(),
            "while you were away for <color=#FF0000FF>04h:00m</color> your hero continued fighting");
  // Closing without a claim still pays the plain amount: the four capped hours give 40, which
  // brings the totals to 80.
  popup.OnClickCloseButton();
  EXPECT_EQ(Bricks(), bricks + 80);
  EXPECT_EQ(LootExp(), 80);
}

TEST_F(PopupLogicTest, TheAdMultiplierIsKeptBetweenOneAndTen) {
  auto& popup = engine::Object::CreateUI("OfflineEarningPopup").Add<OfflineEarningPopup>();
  Frames(1);
  // The configured value is clamped when it is used: 0 is raised to 1, 25 is cut to 10, and values
  // from 1 to 10 pass unchanged.
  const std::pair<int, float> cases[] = {{0, 1}, {1, 1}, {2, 2}, {7, 7}, {10, 10}, {25, 10}};
  for (const auto& [configured, used] : cases) {
    // The table is changed before Init, so each case is seen by a fresh opening of the same popup.
    SOOfflineEarningGameData::Instance()->adsMultiplier = configured;
    popup.Init(3600);
    EXPECT_EQ(popup.AdsMultiplier(), used) << configured;
  }
}

TEST_F(PopupLogicTest, TheDetailPanelNeverShowsAnotherMasterysProgress) {
  MasteryManager& manager = *MasteryManager::Instance();
  MasteryDataSave& record = manager.MasteryDataSave();
  // The first mastery is one level below its maximum of 3, and the second is already at its
  // maximum of 1.
  record.SetUnlocked(MasteryType::AutoLootSpeed, true);
  record.SetLevel(MasteryType::AutoLootSpeed, 2);
  record.SetUnlocked(MasteryType::ExpBoostMultiplier, true);
  record.SetLevel(MasteryType::ExpBoostMultiplier, 1);

  engine::Object& root = engine::Object::CreateUI("MasteryDetailPopup");
  auto& detail = root.Add<MasteryDetailPopup>();
  detail.progressText = &AddText(root, "progressText");
  detail.costUpgradeText = &AddText(root, "costUpgradeText");
  Frames(1);

  detail.Show(MasteryType::AutoLootSpeed);
  // Level 2 has the effect 3 and level 3 the effect 5. The upgrade cost is 0 in the table, which
  // still shows as a price.
  EXPECT_EQ(detail.progressText->Value(), "3 → 5");
  EXPECT_EQ(detail.costUpgradeText->Value(), "<sprite index=0>0");
  detail.Show(MasteryType::ExpBoostMultiplier);
  // A mastery opened at its last level has no step to show. The text must be emptied, or the 3 → 5
  // of the one before would remain.
  EXPECT_EQ(detail.progressText->Value(), "");
  EXPECT_EQ(detail.costUpgradeText->Value(), "MAX");

  // Upgrading into the last level keeps the step that led there.
  detail.Show(MasteryType::AutoLootSpeed);
  // The upgrade is free, so it needs no gems, and it takes the mastery from level 2 to its last.
  ASSERT_TRUE(manager.TryUpgrade(MasteryType::AutoLootSpeed));
  detail.RefreshView();
  EXPECT_EQ(detail.progressText->Value(), "3 → 5");
  EXPECT_EQ(detail.costUpgradeText->Value(), "MAX");
}

TEST_F(PopupLogicTest, TheChestFliesOutAndBackForTenSecondsOnceAMinuteFromItsLevelOn) {
  // From here time moves only through Play, which makes the flights below start at exact moments.
  engine::Clock::UseFixed(1'700'000'000);
  engine::Object& root = engine::Object::CreateUI("RewardedChestUI");
  // The root stays inactive while the component's fields are set, so that it is first enabled with
  // everything in place.
  root.SetActive(false);
  auto& chest = root.Add<RewardedChestUI>();
  engine::Object& start = engine::Object::CreateUI("start", &root);
  engine::Object& end = engine::Object::CreateUI("end", &root);
  engine::Object& flyer = engine::Object::CreateUI("chest", &root);
  engine::Object& bob = engine::Object::CreateUI("float", &flyer);
  start.GetTransform().SetPosition({0, 0, 0});
  end.GetTransform().SetPosition({1000, 0, 0});
  chest.startPosition = &start;
  chest.endPosition = &end;
  chest.chestParent = &flyer;
  chest.chestFloatRoot = &bob;
  root.SetActive(true);

  // At forge level 1 (not above levelUnlock) nothing flies.
  SORarityConfigData::Instance()->ExperienceLevelRarityDataSave().LevelRarity = 1;
  // More than a full minute passes, enough for a flight if the level allowed one.
  Play(61);
  EXPECT_FALSE(flyer.ActiveSelf());
  SORarityConfigData::Instance()->ExperienceLevelRarityDataSave().LevelRarity = 2;
  // Writing the level into the save announces nothing, so the signal tells the chest about the
  // rise.
  GameSignal::Game::LevelRarity::OnUpdateLevel.Dispatch(2);

  // Flights start a minute apart, counted from the level rise; each lasts ten seconds.
  for (float hidden : {59.9f, 49.9f}) {
    SCOPED_TRACE(hidden);
    Play(hidden);
    EXPECT_FALSE(flyer.ActiveSelf());
    Play(0.15f);
    ASSERT_TRUE(flyer.ActiveSelf());
    // Every flight starts the bob low and tilted left.
    EXPECT_NEAR(bob.Rect()->AnchoredPosition().y, -36, 2);
    EXPECT_NEAR(bob.GetTransform().LocalRotation(), -10, 1);
    // About five seconds in, half of the flight, the chest turns round at the end position; the
    // tolerance of 25 covers the few frames to either side.
    Play(4.9f);
    EXPECT_NEAR(flyer.GetTransform().Position().x, 1000, 25);
    Play(5.1f);
    EXPECT_FALSE(flyer.ActiveSelf());
  }

  // Disabling hides a chest in flight at once; enabled again below its level, nothing flies.
  Play(50);
  ASSERT_TRUE(flyer.ActiveSelf());
  root.SetActive(false);
  EXPECT_FALSE(flyer.ActiveSelf());
  SORarityConfigData::Instance()->ExperienceLevelRarityDataSave().LevelRarity = 1;
  root.SetActive(true);
  // Longer than a whole interval, so a timer left running from before would show itself.
  Play(70);
  EXPECT_FALSE(flyer.ActiveSelf());
  // The clock is shared by the whole process, so real time is put back for the tests that follow.
  engine::Clock::UseSystem();
}

}  // namespace
}  // namespace Games::tests
