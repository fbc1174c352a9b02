/*
 * Drives the forge panel's views and popups as a player would, with taps and stretches of run
 * time, and checks the text, visibility and saved records that result. The expected numbers come
 * from the fixture's small tables: two forge levels of 30 loot experience each, and mastery batch
 * sizes of 1, 2, 3 and 5. Experience reaches the bar through the rarity table, while a forge level
 * is written to the save and then announced by a signal that the views redraw on. Popups need time
 * to open and close, so checks on them follow a run, whereas records and labels are often read
 * straight after a tap. The last test opens no view and calls the comparison directly.
 */
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/boost/boost_controller.h"
#include "game/data/dev/hack_game.h"
#include "game/data/equipment/equiment_controller.h"
#include "game/data/mastery/mastery_manager.h"
#include "game/screens/forge/auto_forge_button.h"
#include "game/screens/forge/auto_forge_popup.h"
#include "game/screens/forge/experience_ui.h"
#include "game/screens/forge/infor_equipment_popup.h"
#include "game/screens/forge/level_rarity_popup.h"
#include "game/screens/forge/new_forge_popup.h"
#include "tests/game/screens_forge/forge_screen_fixture.h"

namespace Games::tests {
namespace {

using Korvex::Core::UI::UIPopup;

class ForgeViewsTest : public ForgeScreenTest {
 protected:
  // Init runs in the open callback, and the half second lets the popup open before a test looks
  // for its parts. Opening also switches auto-forge off, so a test that needs it on must set it
  // again afterwards.
  static void OpenAutoForgePopup() {
    AutoForgePopup::OpenViewAsync([](AutoForgePopup& popup) { popup.Init(); });
    Run(0.5f);
  }
  // Goes through the table's own method rather than writing LootExp in the save, so that the bar
  // hears of the gain and a full bar can open the level popup.
  static void AddLootExp(int exp) { SORarityConfigData::Instance()->AddLootExp(exp); }
};

// Covers both directions of the popup: what opening it does to the saved record, and what each tap
// then writes there.
TEST_F(ForgeViewsTest, TheAutoForgePopupSwitchesAutoOffAndOnlyTapsChangeTheFilters) {
  AutoRecord().SetIsAutoForge(true);
  // Rare has no visible row at level 0, so this flag can only survive if opening the popup leaves
  // the filters of hidden rows alone.
  AutoRecord().SetRarityActive(EquipRarityType::Rare, false);
  OpenAutoForgePopup();
  EXPECT_FALSE(AutoRecord().IsAutoForge);
  // Level 0 offers commons only: the Rare row of weight 0 and the rows past the level's weights are hidden.
  EXPECT_TRUE(IsShown("AutoForgePopup/panel/rarities/rarity0"));
  EXPECT_EQ(TextOf("rarity0/RarityText"), "Common");
  // Common holds all of level 0's weight, 10000 against Rare's 0, which gives 100%.
  EXPECT_EQ(TextOf("rarity0/CurrentRateText"), "100.00%");
  EXPECT_TRUE(Find("AutoForgePopup/panel/rarities/rarity0")->Get<AutoRarityElementUI>()->IsCheck());
  for (int i = 1; i < 10; ++i) EXPECT_FALSE(IsShown("rarities/rarity" + std::to_string(i))) << i;
  // One row per sub-stat of the stat table, with its name as written.
  EXPECT_EQ(TextOf("subStat0/CurrentSubStatText"), " Crit");
  EXPECT_EQ(TextOf("subStat1/CurrentSubStatText"), " Lifesteal");
  EXPECT_FALSE(IsShown("subStats/subStat2"));
  EXPECT_FALSE(AutoRecord().IsRarityActive(EquipRarityType::Rare));
  EXPECT_TRUE(AutoRecord().IsRarityActive(EquipRarityType::Common));

  // The row starts checked, so one tap clears its filter; the sub-stat row and the stat filter
  // below are each on after one tap.
  Tap(Shown("AutoForgePopup/panel/rarities/rarity0"));
  EXPECT_FALSE(AutoRecord().IsRarityActive(EquipRarityType::Common));
  Tap(Shown("AutoForgePopup/panel/subStats/subStat0"));
  EXPECT_TRUE(AutoRecord().IsSubStatActive(CharacterStatType::CritChance));
  Tap(Shown("AutoForgePopup/panel/filterStatButton"));
  EXPECT_TRUE(AutoRecord().IsFilterStat);

  Tap(Shown("AutoForgePopup/panel/lootButton"));
  Run(0.5f);
  EXPECT_TRUE(AutoRecord().IsAutoForge);
  EXPECT_FALSE(UIPopup<>::IsPopupOn());
}

// The mastery's levels 0 to MaxLevel (3) each offer a batch size; the player's level unlocks up to its own.
TEST_F(ForgeViewsTest, HammerOptionsRunToTheMasterysLastLevelAndUnlockWithIt) {
  // Level 2 unlocks options 0 to 2 (sizes 1, 2 and 3) and leaves option 3 (size 5) visible but
  // locked.
  MasteryManager::Instance()->MasteryDataSave().SetLevel(MasteryType::AutoLootSpeed, 2);
  OpenAutoForgePopup();
  EXPECT_FALSE(IsShown("hammerOptionPanelObj/options"));
  Tap(Shown("hammerOptionUI/hammerCountButton"));
  ASSERT_TRUE(IsShown("hammerOptionPanelObj/options"));
  auto* hammers = Find("AutoForgePopup/panel/hammerOptionUI")->Get<HammerOptionUI>();
  const float sizes[] = {1, 2, 3, 5};
  for (int i = 0; i < 6; ++i) {
    HammerOptionElementUI& option = *hammers->hammerOptionElementUIs[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(option.Owner().ActiveSelf(), i <= 3);
    // Options 4 and 5 lie past the mastery's last level and have no size; reading sizes[i] for
    // them would run past the four-entry array.
    if (i > 3) continue;
    EXPECT_EQ(option.HammerNumber(), sizes[i]);
    EXPECT_EQ(option.IsLocked(), i > 2);
  }
  // A tap on the locked option changes nothing: the batch stays at 1 and the list stays open. The
  // unlocked option tapped next sets the batch to 3 and closes the list.
  Tap(hammers->hammerOptionElementUIs[3]->Owner());
  EXPECT_EQ(AutoRecord().NumberAutoForge, 1);
  EXPECT_TRUE(IsShown("hammerOptionPanelObj/options"));
  Tap(hammers->hammerOptionElementUIs[2]->Owner());
  EXPECT_EQ(AutoRecord().NumberAutoForge, 3);
  EXPECT_FALSE(IsShown("hammerOptionPanelObj/options"));
  EXPECT_EQ(hammers->currentHammerCountTexts[0]->Value(), "3  <sprite index=0>");
}

// Gains that arrive while the green suffix is up are summed, and each one restarts the two
// seconds. Hiding the bar drops the suffix but not the experience itself.
TEST_F(ForgeViewsTest, TheBarShowsWhatWasJustAddedForTwoSecondsAndForgetsItWhenHidden) {
  AddLootExp(10);
  Run(1);
  AddLootExp(10);
  EXPECT_EQ(TextOf("ExperienceUI/track/lootExpText"), "20/30 <color=#4CAF50>(+20)</color>");
  // This is 2.5 s after the first gain but 1.5 s after the second, so the suffix is still up. The
  // next 0.6 s brings it to 2.1 s after the second, and it goes.
  Run(1.5f);
  EXPECT_EQ(TextOf("ExperienceUI/track/lootExpText"), "20/30 <color=#4CAF50>(+20)</color>");
  Run(0.6f);
  EXPECT_EQ(TextOf("ExperienceUI/track/lootExpText"), "20/30");

  AddLootExp(5);
  engine::Object& bar = *Find("ForgePanel/ExperienceUI");
  // Hidden and shown with no run between, so the pending 5 is cleared by the switch itself and not
  // by the timer. The total keeps it (25), and the next gain shows as +1, not +6.
  bar.SetActive(false);
  bar.SetActive(true);
  EXPECT_EQ(bar.Get<ExperienceUI>()->PendingExp(), 0);
  EXPECT_EQ(TextOf("ExperienceUI/track/lootExpText"), "25/30");
  AddLootExp(1);
  EXPECT_EQ(TextOf("ExperienceUI/track/lootExpText"), "26/30 <color=#4CAF50>(+1)</color>");
  EXPECT_EQ(TextOf("levelBadge/levelRarityText"), "Lv 1");
}

// Three steps at one forge level: full while another popup is on, full with none on, and full
// again after the level popup has been closed.
TEST_F(ForgeViewsTest, AFullBarOpensTheLevelPopupOncePerLevelAndNotOverAnotherPopup) {
  InforEquipmentPopup::OpenViewAsync([](InforEquipmentPopup& popup) {
    EquipmentModelData cap{"cap", 1, EquipSlotType::Helmet};
    popup.Init(&cap);
  });
  Run(0.5f);
  // 40 against a need of 30: the bar's count is capped at 30 while the suffix still tells the
  // whole gain.
  AddLootExp(40);
  Run(0.5f);
  EXPECT_FALSE(IsShown("LevelRarityPopup/panel"));
  // The bar never shows more than the level needs.
  EXPECT_EQ(TextOf("ExperienceUI/track/lootExpText"), "30/30 <color=#4CAF50>(+40)</color>");
  Tap(Shown("InforEquipmentPopup/panel/closeButton"));
  Run(0.5f);
  // The opening held back by the other popup did not use up the level's one chance, so the next
  // gain opens it. After it is closed, a further gain at the same level does not.
  AddLootExp(1);
  Run(0.5f);
  ASSERT_TRUE(IsShown("LevelRarityPopup/panel"));
  Tap(Shown("LevelRarityPopup/panel/closeButton"));
  Run(0.5f);
  AddLootExp(1);
  Run(0.5f);
  EXPECT_FALSE(IsShown("LevelRarityPopup/panel"));
}

TEST_F(ForgeViewsTest, CompletingALevelPaysTwentyGemsRaisesTheLevelAndClosesAfterThePulse) {
  // Exactly what level 0 needs, so the bar is full with nothing left over.
  AddLootExp(30);
  Run(0.5f);
  ASSERT_TRUE(IsShown("LevelRarityPopup/panel"));
  EXPECT_EQ(TextOf("LevelRarityPopup/panel/titleBar/title"), "Level 1");
  EXPECT_EQ(TextOf("LevelRarityPopup/panel/rarity0/CurrentRateText"), "100.00%");
  // Rare has weight 0 now but is all of the next level's odds, so this popup lists it, unlike the
  // auto-forge popup, which shows only what the current level offers.
  EXPECT_EQ(TextOf("LevelRarityPopup/panel/rarity1/CurrentRateText"), "0.00%");
  EXPECT_FALSE(IsShown("LevelRarityPopup/panel/rarity2"));
  EXPECT_FALSE(IsShown("LevelRarityPopup/panel/lootExpFillParent"));
  const float gems = Scripts::Model::PlayerModel::PlayerGem().Value();

  Tap(Shown("LevelRarityPopup/panel/completeButton"));
  // Reward, level and experience are checked before any time runs: they are settled by the tap,
  // and the pulse that follows is only display.
  EXPECT_EQ(Scripts::Model::PlayerModel::PlayerGem().Value(), gems + 20);
  EXPECT_EQ(SORarityConfigData::Instance()->CurrentLevelRarity(), 1);
  EXPECT_EQ(LootExp(), 0);
  auto* popup = Find("LevelRarityPopup")->Get<LevelRarityPopup>();
  EXPECT_TRUE(popup->IsPlayingLevelUpAnim());
  EXPECT_FALSE(IsShown("LevelRarityPopup/panel/completeButton"));
  EXPECT_EQ(TextOf("LevelRarityPopup/panel/titleBar/title"), "Level 2");
  // The last row: the next level's odds are this level's.
  EXPECT_EQ(TextOf("LevelRarityPopup/panel/rarity0/NextRateText"), "100.00%");
  // Level 1 holds Rare alone, so Rare moves up to row 0 and the row that showed it is hidden.
  EXPECT_FALSE(IsShown("LevelRarityPopup/panel/rarity1"));
  Run(1);
  EXPECT_FALSE(popup->IsPlayingLevelUpAnim());
  EXPECT_FALSE(UIPopup<>::IsPopupOn());
  // The pulse must leave the row at its normal scale, or the popup would next open with a resized
  // row.
  EXPECT_EQ(Find("LevelRarityPopup/panel/rarity0")->GetTransform().LocalScale(), engine::Vec3(1));
  EXPECT_EQ(TextOf("levelBadge/levelRarityText"), "Lv 2");
}

// Past the table's last row every reader of the table uses that row: the roll, the bar, the level popup's
// odds and requirement, the auto-forge popup's odds and the command that fills the bar. Only the level
// shown goes on, and the last row's full bar neither shines nor opens the popup by itself.
TEST_F(ForgeViewsTest, EveryReaderOfTheForgeTableUsesItsLastRowPastIt) {
  SORarityConfigData& table = *SORarityConfigData::Instance();
  // Index 1 is the last row, so of the levels below 1 is on it and the others are past it.
  ASSERT_EQ(table.MaxLevelRarityIndex(), 1);
  for (const int level : {1, 2, 40, std::numeric_limits<int>::max()}) {
    SCOPED_TRACE(level);
    // Widened before adding, since the largest int plus one would overflow; the label expected for
    // it is 2147483648. The next-level label adds 2 in the same way.
    const std::string shown = std::to_string(int64_t{level} + 1);
    // The previous round leaves the bar full at 30. This write goes straight to the save, and the
    // level signal sent by SetForgeLevel is what makes the bar redraw as 0/30.
    table.ExperienceLevelRarityDataSave().LootExp = 0;
    SetForgeLevel(level);
    EXPECT_EQ(TextOf("levelBadge/levelRarityText"), "Lv " + shown);
    EXPECT_EQ(TextOf("ExperienceUI/track/lootExpText"), "0/30");

    // What the roll draws from.
    const std::vector<RarityWeight> weights = ForgeController::Instance()->RarityWeights();
    ASSERT_EQ(weights.size(), 1u);
    EXPECT_EQ(weights[0].RarityType, EquipRarityType::Rare);
    EXPECT_EQ(weights[0].MinLogicLevel, 9);

    // Filling must stop at the last row's 30 even for levels that have no row of their own.
    HackGame::FillLootExpForLevelUp();
    Run(0.5f);
    EXPECT_EQ(LootExp(), 30);
    EXPECT_FALSE(table.CanLevelRarityUp());
    EXPECT_FALSE(IsShown("LevelRarityPopup/panel"));

    // With a full last row the popup does not open by itself, so the test opens it by tapping the
    // bar.
    Tap(Shown("ExperienceUI"));
    Run(0.5f);
    ASSERT_TRUE(IsShown("LevelRarityPopup/panel"));
    EXPECT_EQ(TextOf("LevelRarityPopup/panel/titleBar/title"), "Level " + shown);
    EXPECT_EQ(TextOf("LevelRarityPopup/panel/currentLevelText"), "lv" + shown);
    EXPECT_EQ(TextOf("LevelRarityPopup/panel/nextLevelText"), "lv" + std::to_string(int64_t{level} + 2));
    EXPECT_EQ(TextOf("LevelRarityPopup/panel/rarity0/CurrentRateText"), "100.00%");
    EXPECT_EQ(TextOf("LevelRarityPopup/panel/rarity0/NextRateText"), "100.00%");
    EXPECT_FALSE(IsShown("LevelRarityPopup/panel/rarity1"));
    EXPECT_EQ(TextOf("LevelRarityPopup/panel/lootExpText"), "30/30");
    EXPECT_TRUE(IsShown("LevelRarityPopup/panel/completeButton"));
    Tap(Shown("LevelRarityPopup/panel/closeButton"));
    Run(0.5f);

    OpenAutoForgePopup();
    EXPECT_TRUE(IsShown("AutoForgePopup/panel/rarities/rarity0"));
    EXPECT_FALSE(IsShown("AutoForgePopup/panel/rarities/rarity1"));
    Tap(Shown("AutoForgePopup/panel/closeButton"));
    Run(0.5f);
    EXPECT_FALSE(UIPopup<>::IsPopupOn());
  }
}

// Level 0 hides both buttons, level 1 shows the auto button locked, and level 2 unlocks it. A tap
// on the locked button opens no popup.
TEST_F(ForgeViewsTest, TheForgeButtonsShowAndUnlockWithTheForgeLevel) {
  EXPECT_FALSE(IsShown("AutoForgeButton/autoButton"));
  EXPECT_FALSE(IsShown("BoostForgeButton/boostButton"));
  SetForgeLevel(1);
  ASSERT_TRUE(IsShown("AutoForgeButton/autoButton"));
  EXPECT_TRUE(IsShown("AutoForgeButton/autoButton/lock"));
  EXPECT_FALSE(IsShown("AutoForgeButton/tutorialHand"));
  Tap(Shown("AutoForgeButton/autoButton"));
  Run(0.5f);
  EXPECT_FALSE(UIPopup<>::IsPopupOn());

  SetForgeLevel(2);
  EXPECT_FALSE(IsShown("AutoForgeButton/autoButton/lock"));
  EXPECT_TRUE(IsShown("AutoForgeButton/tutorialHand"));
  auto* autoButton = Find("ForgePanel/AutoForgeButton")->Get<AutoForgeButton>();
  // The hand being visible and the hint playing are separate states: at level 2 the hand is up
  // with the hint idle, and the hint plays once the popup's loot button has been used.
  EXPECT_FALSE(autoButton->IsHintPlaying());
  Tap(Shown("AutoForgeButton/autoButton"));
  Run(0.5f);
  ASSERT_TRUE(IsShown("AutoForgePopup/panel"));
  Tap(Shown("AutoForgePopup/panel/lootButton"));
  Run(0.5f);
  EXPECT_TRUE(autoButton->IsHintPlaying());

  // The boost: a 150 s bonus is offered as 2 minutes (2.5 rounds to even). The button reads the boost
  // controller when it is shown.
  ASSERT_NE(BoostController::Instance(), nullptr);
  Find("ForgePanel/BoostForgeButton")->SetActive(false);
  Find("ForgePanel/BoostForgeButton")->SetActive(true);
  ASSERT_TRUE(IsShown("BoostForgeButton/boostButton"));
  EXPECT_EQ(TextOf("boostButton/boostInfoText"), "Boost x1.00\n+2m");
  EXPECT_TRUE(IsShown("boostButton/inactiveStateRoot"));
  // Added boost time reaches the visible button at once, with no need to hide and show it: the +2m
  // offer goes and the active state replaces the inactive one.
  BoostController::Instance()->AddForgeBoostTime();
  EXPECT_EQ(TextOf("boostButton/boostInfoText"), "Boost x1.00");
  EXPECT_TRUE(IsShown("boostButton/activeStateRoot"));
  // The remaining time counts down, so only its presence is checked, not its value.
  EXPECT_NE(TextOf("activeStateRoot/remainingTime/value"), "");
}

// Main stats decide; sub-stats never do; without a shared main stat or a configuration there is no arrow.
TEST_F(ForgeViewsTest, TheCompareArrowFollowsTheFirstSharedMainStat) {
  EquimentController* equipment = EquimentController::Instance();
  struct Side {
    const char* id;
    EquipSlotType slot;
    EquipRarityType rarity;
    int level;
  };
  struct Case {
    Side self, other;
    StatComparisonResult expected;
  };
  // A cap gains 2 Hp a level, so cap9 has 16 more than cap1. The band's 50 Hp at level 0 still
  // beats cap9, which has at most 10 + 2 * 9 = 28.
  const Side cap1{"cap", EquipSlotType::Helmet, EquipRarityType::Common, 1};
  const Side cap9{"cap", EquipSlotType::Helmet, EquipRarityType::Common, 9};
  const Side band{"band", EquipSlotType::Ring, EquipRarityType::Rare, 0};
  const Side boot{"boot", EquipSlotType::Shoe, EquipRarityType::Common, 0};
  // This id is not in the catalogue, so the lookup has no configuration to give and the comparison
  // must come out Equal.
  const Side unknown{"none", EquipSlotType::Helmet, EquipRarityType::Common, 0};
  const Case cases[] = {
      {cap9, cap1, StatComparisonResult::Higher},   {cap1, cap9, StatComparisonResult::Lower},
      {cap1, cap1, StatComparisonResult::Equal},    {band, cap9, StatComparisonResult::Higher},
      {cap1, boot, StatComparisonResult::Equal},    {boot, boot, StatComparisonResult::Equal},
      {cap1, unknown, StatComparisonResult::Equal},
  };
  for (const Case& c : cases) {
    // The model takes its level second, before slot and rarity, which is not the order of Side's
    // fields.
    const EquipmentModelData self{c.self.id, c.self.level, c.self.slot, c.self.rarity};
    const EquipmentModelData other{c.other.id, c.other.level, c.other.slot, c.other.rarity};
    SCOPED_TRACE(std::string(c.self.id) + " against " + c.other.id);
    // The result is told from the first item's side: Higher means that self is the stronger one.
    EXPECT_EQ(NewForgePopup::CompareEquip(&self, equipment->GetBaseEquipData(&self), &other,
                                          equipment->GetBaseEquipData(&other)),
              c.expected);
  }
}

}  // namespace
}  // namespace Games::tests
