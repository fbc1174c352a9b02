/*
 * Checks the summon part of the pet screen: what a bone summon costs, how many cards it shows and
 * what the experience bar reads. Bones are set directly, the buttons are tapped by path, and the
 * outcome is read from the wallet, the result popup and the texts. The cases of a loop share one
 * screen and one save, so summon experience adds up from case to case. A second fixture swaps the
 * catalogue for one without pets.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/screens/pets/pet_element_ui.h"
#include "game/screens/pets/pet_summon_result_popup.h"
#include "tests/game/screens_pets/pet_screen_fixture.h"
#include "ui/custom_select_button.h"

namespace Games::tests {
namespace {

using Korvex::Core::UI::CustomSelectButton;

bool Selected(std::string_view path) {
  engine::Object* o = scenes::kit::testing::FindByPath(path);
  CustomSelectButton* button = o ? o->Get<CustomSelectButton>() : nullptr;
  return button && button->IsSelect();
}

// The popup must have been made by an earlier summon, since it is used without a null check.
// Pooled cards that are switched off do not count.
int ShownCards() {
  int shown = 0;
  engine::Object* popup = scenes::kit::testing::FindByPath("PetSummonResultPopup");
  for (const auto& card : popup->Get<PetSummonResultPopup>()->Items())
    if (card && card->Owner().ActiveSelf()) ++shown;
  return shown;
}

using PetScreenSummonTest = PetScreenTest;

TEST_F(PetScreenSummonTest, BoneSummonsSpendOnlyWhatTheyCoverAndShowEveryCard) {
  struct Case {
    float bones;
    const char* button;
    bool selected;
    float bonesAfter;
    int cards;
  };
  // 100 bones buy 15 cards and 200 buy 35. One bone short changes nothing, and 250 bones leave 50
  // after the larger summon.
  for (const Case& c :
       {Case{99, "summon100Button", false, 99, 0}, Case{100, "summon100Button", true, 0, 15},
        Case{199, "summon200Button", false, 199, 0}, Case{250, "summon200Button", true, 50, 35}}) {
    SCOPED_TRACE(std::string(c.button) + " with " + std::to_string(c.bones));
    SetBones(c.bones);
    // The frame lets the button take on the new balance before its selected state is read.
    Frames(1);
    EXPECT_EQ(Selected(c.button), c.selected);
    Tap(c.button);
    Run(0.5f);
    EXPECT_FLOAT_EQ(Bones(), c.bonesAfter);
    EXPECT_EQ(IsShown("PetSummonResultPopup/panel"), c.cards > 0);
    // A refused summon leaves no popup to count or close.
    if (c.cards == 0) continue;
    EXPECT_EQ(ShownCards(), c.cards);
    Tap("PetSummonResultPopup/panel/closeButton");  // shows them all
    Tap("PetSummonResultPopup/panel/closeButton");
    Run(0.5f);
    EXPECT_FALSE(IsShown("PetSummonResultPopup/panel"));
  }
  // 50 cards of summon experience leave level 0 after its 10; level 1 asks for nothing, so the bar shows
  // its experience over 0, empty.
  EXPECT_EQ(TextOf("summonLevel/levelBadge/levelText"), "Lv.2");
  EXPECT_EQ(TextOf("summonLevel/summonExpBar/fillText"), "0/0");
  EXPECT_FLOAT_EQ(screen->fillImage->FillAmount(), 0);
}

TEST_F(PetScreenSummonTest, TheSummonBarShowsTheExperienceOfTheLevelOrMaxAtTheLast) {
  struct Case {
    int level;
    int64_t exp;
    const char* text;
    float fill;
  };
  // 4 of 10 fills 0.4 of the bar. A level that asks for 0 must give an empty bar and not a
  // division by zero, and the last level is full whatever its experience.
  for (const Case& c : {Case{0, 4, "4/10", 0.4f}, Case{1, 5, "5/0", 0}, Case{2, 7, "MAX", 1}}) {
    SCOPED_TRACE(c.level);
    pets->PetDataSave().LevelRarity = c.level;
    pets->PetDataSave().SummonExp = c.exp;
    // The fields above are written directly into the save, so the signal is sent by hand to make
    // the bar redraw.
    GameSignal::Game::Pet::OnPetRarityExpChanged.Dispatch(c.exp);
    EXPECT_EQ(TextOf("summonLevel/levelBadge/levelText"), "Lv." + std::to_string(c.level + 1));
    EXPECT_EQ(TextOf("summonLevel/summonExpBar/fillText"), c.text);
    EXPECT_FLOAT_EQ(screen->fillImage->FillAmount(), c.fill);
  }
}

class EmptyCatalogueTest : public PetScreenTest {
 protected:
  // The base SetUp calls this override while loading the tables, so the whole screen is built with
  // no pets. One summon level remains for the bar.
  std::string Catalogue() const override { return R"({"petLevelRarityConfigs": [{"ExpLevelUp": 10}]})"; }
};

TEST_F(EmptyCatalogueTest, ASummonWithoutAnyPetStillCostsItsBonesAndShowsNothing) {
  SetBones(100);
  Tap("summon100Button");
  Run(0.5f);
  // The bones are gone although no card could be drawn.
  EXPECT_FLOAT_EQ(Bones(), 0);
  EXPECT_FALSE(IsShown("PetSummonResultPopup/panel"));
  EXPECT_FALSE(IsShown("PetInventoryUI/pet0"));
}

}  // namespace
}  // namespace Games::tests
