/*
 * Checks that the equipment cells mirror InventoryController: adding or removing an item there
 * refreshes the matching cell without a call to the panel. Items come from the shipped equipment
 * data, and taps go through the real pointer path so the toast text shows how a cell answered.
 */
#include <memory>

#include <gtest/gtest.h>

#include "game/data/equipment/equiment_controller.h"
#include "game/data/equipment/so_equiment_game_data.h"
#include "game/data/inventory/inventory_controller.h"
#include "scenes/hud/inventory_view.h"
#include "tests/game/screens_hud/hud_fixture.h"

namespace Games::tests {
namespace {

class HudInventory : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    engine::Object& controllers = engine::Object::Create("Controllers");
    // The controllers are made before the panel, so that their instances are there for the cells
    // and for the tests, which change the inventory through Instance().
    engine::Object::Create("InventoryController", &controllers).Add<InventoryController>();
    engine::Object::Create("EquimentController", &controllers).Add<EquimentController>();
    inventory = &scenes::hud::BuildInventoryPanel(*screen);
    Overlays();
  }
  // The first shipped item of a slot at a level.
  static std::shared_ptr<EquipmentModelData> Shipped(EquipSlotType slot, int level) {
    // Null groups and groups without items are passed over. If the slot has no item in the data
    // the result is null, which the weapon test asserts against before using it.
    for (const auto& group : SOEquimentGameData::Instance()->LstEquipSlotTypes)
      if (group && group->EquipSlotType == slot && group->SOEquipDatas && !group->SOEquipDatas->empty()) {
        auto item = EquipmentModelData::FromEquipData(group->SOEquipDatas->front().get());
        item->Level = level;
        return item;
      }
    return nullptr;
  }
  engine::Object& CellObject(EquipSlotType slot) const { return inventory->Cell(slot)->Owner(); }

  InventoryUI* inventory = nullptr;
};

TEST_F(HudInventory, CellsShowTheEquippedItemsAndFollowTheInventory) {
  ItemElementUI* weapon = inventory->Cell(EquipSlotType::Weapon);
  EXPECT_FALSE(weapon->CanEquip());
  EXPECT_TRUE(weapon->placeholderImage->Owner().ActiveSelf());
  EXPECT_FALSE(weapon->itemImage->Owner().ActiveSelf());

  // Levels are stored from zero and shown from one, so 99 must read Lv.100.
  auto item = Shipped(EquipSlotType::Weapon, 99);
  ASSERT_NE(item, nullptr);
  InventoryController::Instance()->AddEquipment(item);
  EXPECT_TRUE(weapon->CanEquip());
  EXPECT_EQ(weapon->EquipModel(), item);
  EXPECT_EQ(weapon->levelText->Value(), "Lv.100");
  EXPECT_FALSE(weapon->placeholderImage->Owner().ActiveSelf());
  EXPECT_TRUE(weapon->itemImage->Owner().ActiveSelf());
  EXPECT_EQ(weapon->itemImage->GetSprite(), engine::render::Sprites::Get(weapon->EquipData()->IconSprite));

  // A level below zero is shown as the lowest one, Lv.1; plain counting from -4 would give -3.
  weapon->Init(weapon->EquipData(), -4);
  EXPECT_EQ(weapon->levelText->Value(), "Lv.1");

  InventoryController::Instance()->RemoveEquipment(EquipSlotType::Weapon);
  EXPECT_FALSE(weapon->CanEquip());
  EXPECT_TRUE(weapon->placeholderImage->Owner().ActiveSelf());
  EXPECT_FALSE(weapon->levelText->Owner().ActiveSelf());
}

TEST_F(HudInventory, TapsOnArmorWingAndEmptyCells) {
  Tap(CellObject(EquipSlotType::Armor));
  EXPECT_EQ(ToastText(), "Coming Soon !");
  InventoryController::Instance()->AddEquipment(Shipped(EquipSlotType::Armor, 0));
  Tap(CellObject(EquipSlotType::Armor));
  EXPECT_EQ(ToastText(), "Coming Soon !");

  Tap(CellObject(EquipSlotType::Wing));
  EXPECT_EQ(ToastText(), "Unlock at level 6");

  // The wing's toast has to be gone first, or ToastText() would still return it and hide that the
  // empty helmet cell stays silent.
  Korvex::Core::UI::Toast::Close();
  Frame();
  Tap(CellObject(EquipSlotType::Helmet));
  EXPECT_EQ(ToastText(), "");
}

}  // namespace
}  // namespace Games::tests
