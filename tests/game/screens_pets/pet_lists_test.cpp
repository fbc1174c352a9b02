#include <string>

#include <gtest/gtest.h>

#include "game/screens/pets/pet_element_ui.h"
#include "tests/game/screens_pets/pet_screen_fixture.h"

namespace Games::tests {
namespace {

using PetListsTest = PetScreenTest;

TEST_F(PetListsTest, EachCellShowsWhatItsPetAllows) {
  Unlocked(1, 5, 0);
  Unlocked(2, 25);
  struct Case {
    const char* cell;
    bool locked;
    const char* level;
    const char* shards;
    bool add, remove, equipped;
  };
  // The catalogue order: the owl is equipped, the ewe unlocked with more shards than a level needs, the
  // fox still locked.
  for (const Case& c : {Case{"pet0", false, "Lvl 1", "5/20", false, true, true},
                        Case{"pet1", false, "Lvl 1", "25/20", true, false, false},
                        Case{"pet2", true, "", "", false, false, false}}) {
    SCOPED_TRACE(c.cell);
    const std::string cell = std::string("PetInventoryUI/") + c.cell;
    EXPECT_EQ(IsShown(cell + "/rarityImage/lockedPetArea"), c.locked);
    EXPECT_EQ(TextOf(cell + "/rarityImage/levelText"), c.level);
    EXPECT_EQ(TextOf(cell + "/fillParent/fillText"), c.shards);
    EXPECT_EQ(IsShown(cell + "/rarityImage/addButton"), c.add);
    EXPECT_EQ(IsShown(cell + "/rarityImage/removeButton"), c.remove);
    EXPECT_EQ(IsShown(cell + "/rarityImage/equippedArea"), c.equipped);
  }
  auto* ewe = Find("PetInventoryUI/pet1")->Get<PetElementUI>();
  EXPECT_FLOAT_EQ(ewe->fillImage->FillAmount(), 1);
  EXPECT_EQ(ewe->rarityImage->GetColor(), PetRarityTint(PetRarityType::Common));
  EXPECT_EQ(Find("PetInventoryUI/pet2")->Get<PetElementUI>()->rarityImage->GetColor(),
            PetRarityTint(PetRarityType::Rare));
  EXPECT_FLOAT_EQ(Find("PetInventoryUI/pet2")->Get<PetElementUI>()->fillImage->FillAmount(), 0);
  // Three kinds, eleven cells: the rest stay hidden.
  EXPECT_TRUE(IsShown("PetInventoryUI/pet2"));
  EXPECT_FALSE(IsShown("PetInventoryUI/pet3"));
  EXPECT_FALSE(IsShown("PetInventoryUI/pet10"));

  // The slots: the owl in slot 0, slot 1 empty; the third cell is beyond the two slots.
  EXPECT_EQ(TextOf("PetEquippedUI/slot0/rarityImage/levelText"), "Lvl 1");
  EXPECT_FALSE(IsShown("PetEquippedUI/slot0/rarityImage/removeButton"));
  EXPECT_FALSE(IsShown("PetEquippedUI/slot0/rarityImage/addPetArea"));
  EXPECT_TRUE(IsShown("PetEquippedUI/slot1/rarityImage/addPetArea"));
  EXPECT_FALSE(IsShown("PetEquippedUI/slot1/fillParent"));
  EXPECT_EQ(Find("PetEquippedUI/slot2")->Get<PetElementUI>()->PetData(), nullptr);
}

TEST_F(PetListsTest, AddFillsTheFirstFreeSlotAndTakesSlotZeroWhenAllAreTaken) {
  Unlocked(1);
  Unlocked(2);
  Unlocked(3);
  Tap("PetInventoryUI/pet2/rarityImage/addButton");
  EXPECT_EQ(pets->GetPetSave(3)->EquippedSlot, 0);
  Tap("PetInventoryUI/pet0/rarityImage/addButton");
  EXPECT_EQ(pets->GetPetSave(1)->EquippedSlot, 1);
  EXPECT_EQ(TextOf("PetEquippedUI/slot1/rarityImage/levelText"), "Lvl 1");

  // Both slots are taken: the ewe goes to slot 0 and the fox there makes way.
  Tap("PetInventoryUI/pet1/rarityImage/addButton");
  EXPECT_EQ(pets->GetPetSave(2)->EquippedSlot, 0);
  EXPECT_EQ(pets->GetPetSave(3)->EquippedSlot, -1);
  EXPECT_TRUE(IsShown("PetInventoryUI/pet2/rarityImage/addButton"));

  Tap("PetInventoryUI/pet1/rarityImage/removeButton");
  EXPECT_EQ(pets->GetPetSave(2)->EquippedSlot, -1);
  EXPECT_TRUE(IsShown("PetEquippedUI/slot0/rarityImage/addPetArea"));
}

TEST_F(PetListsTest, QuickEquipAndUpgradeAllRedrawTheLists) {
  Unlocked(1, 20);
  Unlocked(3);
  Tap("quickEquipButton");
  // The fox hits harder, so it takes slot 0.
  EXPECT_EQ(pets->GetPetSave(3)->EquippedSlot, 0);
  EXPECT_EQ(pets->GetPetSave(1)->EquippedSlot, 1);
  EXPECT_TRUE(IsShown("PetInventoryUI/pet2/rarityImage/equippedArea"));
  Tap("upgradeAllButton");
  EXPECT_EQ(pets->GetPetSave(1)->Level, 2);
  EXPECT_EQ(TextOf("PetInventoryUI/pet0/rarityImage/levelText"), "Lvl 2");
  EXPECT_EQ(TextOf("PetEquippedUI/slot1/rarityImage/levelText"), "Lvl 2");
  // Nothing more to upgrade: the press changes nothing.
  Tap("upgradeAllButton");
  EXPECT_EQ(pets->GetPetSave(1)->Level, 2);
}

}  // namespace
}  // namespace Games::tests
