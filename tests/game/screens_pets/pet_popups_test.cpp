/*
 * Opens the pet detail, summon result and summon odds popups over the pet screen and checks their
 * texts, buttons and effects on the pet saves. Tests set up saves through the fixture, tap objects
 * by path and run time forward so that opening and closing can finish. The summon result popup is
 * one reused instance with a pool of cards, so a later opening is read through the reference from
 * the first. Its close button has two stages: during the reveal it shows all the cards, after that
 * it closes.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/screens/pets/pet_detail_popup.h"
#include "game/screens/pets/pet_rarity_info_popup.h"
#include "game/screens/pets/pet_summon_result_popup.h"
#include "tests/game/screens_pets/pet_screen_fixture.h"
#include "ui/custom_select_button.h"

namespace Games::tests {
namespace {

class PetPopupsTest : public PetScreenTest {
 protected:
  // Opens the detail popup from the pet's inventory cell.
  static void OpenDetail(int cell) {
    Tap("PetInventoryUI/pet" + std::to_string(cell) + "/rarityImage");
    Run(0.5f);
  }
  // A missing object or a missing button component also gives false, so a false result says
  // nothing about whether the path exists.
  static bool Selected(std::string_view path) {
    engine::Object* o = Find(path);
    auto* button = o ? o->Get<Korvex::Core::UI::CustomSelectButton>() : nullptr;
    return button && button->IsSelect();
  }
  static PetSummonResultPopup& Summoned(const std::vector<PetSummonResult>& results) {
    PetSummonResultPopup* opened = nullptr;
    // The callback can run on a later frame and writes to locals by reference, so the loop below
    // waits up to ten frames for it before returning.
    PetSummonResultPopup::OpenViewAsync([&](PetSummonResultPopup& popup) {
      popup.Init(results);
      opened = &popup;
    });
    // The first opening makes the popup from its template on a later frame.
    for (int frame = 0; frame < 10 && !opened; ++frame) Frames(1);
    EXPECT_NE(opened, nullptr);
    return *opened;
  }
  // Goes round the three pets of the catalogue in order, so cards 0, 3, 6 are the owl and cards 2,
  // 5, 8 the fox, the rare one. The first card alone is marked new.
  static std::vector<PetSummonResult> Cards(int count) {
    const SOPetGameData* config = SOPetGameData::Instance();
    std::vector<PetSummonResult> cards;
    for (int i = 0; i < count; ++i) cards.push_back({config->SOBasePetDatas[i % 3].get(), i == 0});
    return cards;
  }
  // Pooled cards that are switched off are left out, so the size of the result is the number of
  // cards on show.
  static std::vector<float> Scales(const PetSummonResultPopup& popup) {
    std::vector<float> scales;
    for (const auto& card : popup.Items())
      if (card->Owner().ActiveSelf()) scales.push_back(card->GetTransform().LocalScale().x);
    return scales;
  }
};

TEST_F(PetPopupsTest, TheDetailShowsThePetAndEquipsIntoSlotZeroWhenEveryIsTaken) {
  // Pets 2 and 3 fill the two slots, so the owl, unlocked with 3 shards, can get in only by
  // displacing one of them.
  Unlocked(2, 0, 0);
  Unlocked(3, 0, 1);
  Unlocked(1, 3);
  OpenDetail(0);
  ASSERT_TRUE(IsShown("PetDetailPopup/panel"));
  EXPECT_EQ(TextOf("PetDetailPopup/panel/nameText"), "Owl");
  EXPECT_EQ(TextOf("PetDetailPopup/panel/rarityText"), "Common");
  EXPECT_EQ(TextOf("PetDetailPopup/panel/ownEffectText"), "Damage: 100 Health: 10");
  EXPECT_EQ(TextOf("PetDetailPopup/panel/skill/skillDescriptionText"), pets->GetSkillDescription(1, 1));
  EXPECT_EQ(TextOf("PetDetailPopup/panel/petElementUI/fillParent/fillText"), "3/20");
  EXPECT_FALSE(IsShown("PetDetailPopup/panel/petElementUI/rarityImage/addButton"));
  // A selected button is one that can be used: equipping is open to an unlocked pet, while 3 of 20
  // shards do not allow an upgrade.
  EXPECT_TRUE(Selected("PetDetailPopup/panel/equipButton"));
  EXPECT_EQ(TextOf("PetDetailPopup/panel/equipButton/face/label"), "Equip");
  EXPECT_FALSE(Selected("PetDetailPopup/panel/upgradeButton"));

  // With no slot free the owl takes slot 0 and pet 2 drops to no slot. The popup closes itself
  // after equipping, hence the wait before the checks.
  Tap("PetDetailPopup/panel/equipButton");
  Run(0.5f);
  EXPECT_EQ(pets->GetPetSave(1)->EquippedSlot, 0);
  EXPECT_EQ(pets->GetPetSave(2)->EquippedSlot, -1);
  EXPECT_FALSE(IsShown("PetDetailPopup/panel"));
  EXPECT_TRUE(IsShown("PetInventoryUI/pet0/rarityImage/equippedArea"));

  // Equipped now: the button takes it off again.
  OpenDetail(0);
  EXPECT_EQ(TextOf("PetDetailPopup/panel/equipButton/face/label"), "Unequip");
  Tap("PetDetailPopup/panel/equipButton");
  Run(0.5f);
  EXPECT_FALSE(pets->GetPetSave(1)->IsEquipped());
}

TEST_F(PetPopupsTest, ALockedPetCannotBeEquippedAndUpgradingNeedsShards) {
  // The record is made without unlocking it. Its 50 shards are more than the 20 a first upgrade
  // costs, so the lock alone must stop the upgrade.
  pets->GetOrCreatePetSave(3).CurrentShard = 50;
  OpenDetail(2);
  EXPECT_EQ(TextOf("PetDetailPopup/panel/petElementUI/rarityImage/levelText"), "");
  EXPECT_FALSE(Selected("PetDetailPopup/panel/upgradeButton"));
  // Neither press may do anything. A successful equip would have closed the popup, so its still
  // being open after half a second counts as evidence too.
  Tap("PetDetailPopup/panel/equipButton");
  Tap("PetDetailPopup/panel/upgradeButton");
  Run(0.5f);
  EXPECT_TRUE(IsShown("PetDetailPopup/panel"));
  EXPECT_FALSE(pets->GetPetSave(3)->IsEquipped());
  EXPECT_EQ(pets->GetPetSave(3)->Level, 1);
  Tap("PetDetailPopup/panel/closeButton");
  Run(0.5f);

  // 45 shards: one upgrade of 20, then 25 left under the 30 of the next; each press is one level and the
  // popup stays open.
  Unlocked(1, 45);
  OpenDetail(0);
  EXPECT_TRUE(Selected("PetDetailPopup/panel/upgradeButton"));
  // The level, the texts and the cell in the list behind are all checked straight after the tap,
  // with no time run in between. Damage goes from 100 to 110, the owl's addPerLevel of 10.
  Tap("PetDetailPopup/panel/upgradeButton");
  EXPECT_EQ(pets->GetPetSave(1)->Level, 2);
  EXPECT_TRUE(IsShown("PetDetailPopup/panel"));
  EXPECT_EQ(TextOf("PetDetailPopup/panel/ownEffectText"), "Damage: 110 Health: 10");
  EXPECT_EQ(TextOf("PetDetailPopup/panel/petElementUI/fillParent/fillText"), "25/30");
  EXPECT_EQ(TextOf("PetInventoryUI/pet0/rarityImage/levelText"), "Lvl 2");
  EXPECT_FALSE(Selected("PetDetailPopup/panel/upgradeButton"));
  // At 25 of 30 shards the press is ignored and the level stays at 2.
  Tap("PetDetailPopup/panel/upgradeButton");
  EXPECT_EQ(pets->GetPetSave(1)->Level, 2);
}

TEST_F(PetPopupsTest, SummonCardsArePooledAndSurplusCardsHide) {
  PetSummonResultPopup& popup = Summoned(Cards(35));
  EXPECT_EQ(popup.Items().size(), 35u);
  EXPECT_TRUE(popup.Items()[0]->newText->Owner().ActiveSelf());
  EXPECT_EQ(popup.Items()[0]->newText->Value(), "NEW");
  EXPECT_FALSE(popup.Items()[1]->newText->Owner().ActiveSelf());
  EXPECT_EQ(popup.Items()[2]->rarityImage->GetColor(), PetRarityTint(PetRarityType::Rare));
  // Ends the reveal first; during it the tap on the close button would show the cards and leave
  // the popup open.
  popup.SkipReveal();
  Tap("PetSummonResultPopup/panel/closeButton");
  Run(0.5f);

  Summoned(Cards(11));
  // The pool keeps its 35 cards; the smaller summon uses 11 of them and switches the other 24 off.
  EXPECT_EQ(popup.Items().size(), 35u);
  EXPECT_EQ(Scales(popup).size(), 11u);
}

TEST_F(PetPopupsTest, CardsGrowOneAfterAnotherAndCloseFirstShowsThemAll) {
  PetSummonResultPopup& popup = Summoned(Cards(15));
  EXPECT_TRUE(popup.IsRevealing());
  // The popup opened a frame ago: the first card has begun, the last waits at nothing.
  EXPECT_LT(Scales(popup).front(), 1);
  EXPECT_EQ(Scales(popup).back(), 0);
  // The last card starts 14 intervals (0.7 s) after the first and takes 0.18 s.
  Run(0.6f);
  std::vector<float> scales = Scales(popup);
  EXPECT_GT(scales.front(), 0.99f);
  EXPECT_EQ(scales.back(), 0);
  // Time is now about 0.85 s, just short of the 0.88 s at which the last card is full size, so the
  // reveal still counts as running. Another 0.1 s takes it past the end.
  Run(0.25f);
  EXPECT_TRUE(popup.IsRevealing());
  Run(0.1f);
  EXPECT_FALSE(popup.IsRevealing());
  for (float scale : Scales(popup)) EXPECT_FLOAT_EQ(scale, 1);

  // The popup is still open here, and Init with new cards starts the reveal over. A tap 0.1 s in
  // finishes it at once, and the second tap closes the popup.
  Summoned(Cards(15));
  Run(0.1f);
  Tap("PetSummonResultPopup/panel/closeButton");
  EXPECT_FALSE(popup.IsRevealing());
  for (float scale : Scales(popup)) EXPECT_FLOAT_EQ(scale, 1);
  EXPECT_TRUE(IsShown("PetSummonResultPopup/panel"));
  Tap("PetSummonResultPopup/panel/closeButton");
  Run(0.5f);
  EXPECT_FALSE(IsShown("PetSummonResultPopup/panel"));
}

TEST_F(PetPopupsTest, TheOddsShowThisSummonLevelBesideTheNextAndTheLastTwice) {
  struct Case {
    int level;
    const char *current, *next, *commonNow, *commonNext;
  };
  // Rates are a rarity's share of its level's weights: 10000 of 10000 is 100.00% at level 0, and
  // 7000 of 10000 is 70.00% at the next. Level 2 is the last of three, so it stands on both sides.
  for (const Case& c :
       {Case{0, "lv1", "lv2", "100.00%", "70.00%"}, Case{2, "lv3", "lv3", "50.00%", "50.00%"}}) {
    SCOPED_TRACE(c.level);
    pets->PetDataSave().LevelRarity = c.level;
    Tap("infoButton");
    Run(0.5f);
    EXPECT_EQ(TextOf("PetRarityInfoPopup/panel/currentLevelText"), c.current);
    EXPECT_EQ(TextOf("PetRarityInfoPopup/panel/nextLevelText"), c.next);
    EXPECT_EQ(TextOf("PetRarityInfoPopup/panel/rarity0/CurrentRateText"), c.commonNow);
    EXPECT_EQ(TextOf("PetRarityInfoPopup/panel/rarity0/NextRateText"), c.commonNext);
    Tap("PetRarityInfoPopup/panel/closeButton");
    Run(0.5f);
  }
  // The save is still at the last level from the loop, where the rare weight is 5000 of 10000.
  EXPECT_EQ(Find("PetRarityInfoPopup/panel/rarity1")->Get<PetRarityElementUI>()->backGroundImage->GetSprite(),
            engine::render::Sprites::Get("frame_rare"));
  EXPECT_EQ(TextOf("PetRarityInfoPopup/panel/rarity1/CurrentRateText"), "50.00%");
  // Two rarities in the table: the rows past them keep their first look.
  EXPECT_EQ(TextOf("PetRarityInfoPopup/panel/rarity2/CurrentRateText"), "");
}

}  // namespace
}  // namespace Games::tests
