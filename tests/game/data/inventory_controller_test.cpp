/*
 * Tests the inventory of worn equipment: one item for each slot, the ids already seen, and the way
 * from an item to its configuration. Changes go through the shared InventoryController, and the
 * tests compare what it answers with the record read back from storage and with the add and remove
 * signals it raised. Tests that need configurations load a small catalogue and seed the random
 * numbers first.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/equipment/so_equiment_game_data.h"
#include "game/data/inventory/inventory_controller.h"
#include "game/data/signals/game_signal.h"
#include "platform/base/random.h"
#include "tests/game/data/equipment_test_content.h"

namespace Games::tests {
namespace {

// The order within a slot matters, as a test below takes the sandal by its index 1. The wing is
// common like the sandal, so that a drop that wrongly considered its slot could pick it.
constexpr const char* kCatalogue = R"({"LstEquipSlotTypes": [
  {"EquipSlotType": "Shoe", "SOEquipDatas": [
    {"kind": "SOShoeEquipData", "Id": "boot", "SlotType": "Shoe", "RarityType": "Rare"},
    {"kind": "SOShoeEquipData", "Id": "sandal", "SlotType": "Shoe", "RarityType": "Common"}]},
  {"EquipSlotType": "Wing", "SOEquipDatas": [
    {"kind": "SOWingEquipData", "Id": "wing", "SlotType": "Wing", "RarityType": "Common"}]}]})";

// Items made here are Rare, so a Common item in a result can only have come from a configuration.
std::shared_ptr<EquipmentModelData> Item(std::string id, EquipSlotType slot, int level = 0) {
  return std::make_shared<EquipmentModelData>(
      EquipmentModelData{std::move(id), level, slot, EquipRarityType::Rare});
}

class InventoryControllerTest : public EquipmentContentTest {
 protected:
  void SetUp() override {
    EquipmentContentTest::SetUp();
    // Both signals write to one list, which therefore shows their order as well as their number.
    GameSignal::Game::Inventory::OnAddEquip.Add([this] { events.push_back("add"); });
    GameSignal::Game::Inventory::OnRemoveEquip.Add([this] { events.push_back("remove"); });
  }
  static std::vector<std::string> StoredIds() {
    std::vector<std::string> ids;
    // Create reads the stored record, so this shows what was saved and not what the controller
    // holds in memory.
    for (const auto& item : InventoryDataSave::Create().equipmentsHad) ids.push_back(item->Id);
    return ids;
  }
  std::vector<std::string> events;
};

TEST_F(InventoryControllerTest, ASecondItemOfASlotTakesThePlaceOfTheFirst) {
  InventoryController* inventory = InventoryController::Instance();
  const auto ring = Item("ring", EquipSlotType::Ring);
  EXPECT_TRUE(inventory->AddEquipment(Item("helm", EquipSlotType::Helmet)));
  EXPECT_TRUE(inventory->AddEquipment(ring));
  EXPECT_TRUE(inventory->AddEquipment(Item("crown", EquipSlotType::Helmet)));
  // The crown takes over the helm's position in the list; it is not appended after the ring.
  EXPECT_EQ(StoredIds(), (std::vector<std::string>{"crown", "ring"}));
  // Comparing shared pointers compares addresses, so the controller must give back the very object
  // it was given.
  EXPECT_EQ(inventory->GetEquipment(EquipSlotType::Ring), ring);
  EXPECT_EQ(inventory->GetEquipment(EquipSlotType::Helmet)->Id, "crown");
  // Replacing the helm raises an add and no remove.
  EXPECT_EQ(events, (std::vector<std::string>{"add", "add", "add"}));
  // AddEquipment also accepts a configuration pointer, so the empty pointer is typed to reach the
  // form that takes an item. It is refused without a signal.
  EXPECT_FALSE(inventory->AddEquipment(std::shared_ptr<EquipmentModelData>()));
  EXPECT_EQ(events.size(), 3u);
}

TEST_F(InventoryControllerTest, TakingOffAnEmptySlotChangesNothing) {
  InventoryController* inventory = InventoryController::Instance();
  EXPECT_FALSE(inventory->RemoveEquipment(EquipSlotType::Weapon));
  EXPECT_TRUE(events.empty());
  inventory->AddEquipment(Item("sword", EquipSlotType::Weapon));
  EXPECT_TRUE(inventory->RemoveEquipment(EquipSlotType::Weapon));
  EXPECT_FALSE(inventory->HasEquipment(EquipSlotType::Weapon));
  EXPECT_EQ(inventory->GetEquipment(EquipSlotType::Weapon), nullptr);
  EXPECT_TRUE(StoredIds().empty());
  EXPECT_EQ(events, (std::vector<std::string>{"add", "remove"}));
}

TEST_F(InventoryControllerTest, AStoredRecordWithTwoShoesMapsTheLaterAndReplacesTheFirst) {
  InventoryDataSave stored = InventoryDataSave::Create();
  stored.equipmentsHad = {Item("old", EquipSlotType::Shoe), Item("hat", EquipSlotType::Helmet),
                          Item("new", EquipSlotType::Shoe)};
  // The record has to be stored before the controller is first asked for, because the controller
  // starts from what it finds there.
  stored.Save();
  InventoryController* inventory = InventoryController::Instance();
  // Both shoes claim one slot, and the later entry wins the lookup.
  EXPECT_EQ(inventory->GetEquipment(EquipSlotType::Shoe)->Id, "new");
  inventory->AddEquipment(Item("boot", EquipSlotType::Shoe));
  // The replacement goes to the first entry of the slot in the list, so the old shoe becomes the
  // boot and the new one stays in the record. The lookup now gives the boot.
  EXPECT_EQ(StoredIds(), (std::vector<std::string>{"boot", "hat", "new"}));
  EXPECT_EQ(inventory->GetEquipment(EquipSlotType::Shoe)->Id, "boot");
}

TEST_F(InventoryControllerTest, SeenIdsAreKeptOnceAndSaved) {
  InventoryController* inventory = InventoryController::Instance();
  // An empty id is neither stored nor reported as seen.
  EXPECT_FALSE(inventory->SetSeenEquipId(""));
  EXPECT_TRUE(inventory->SetSeenEquipId("boot"));
  EXPECT_FALSE(inventory->SetSeenEquipId("boot"));
  EXPECT_TRUE(inventory->HasSeenEquipId("boot"));
  EXPECT_FALSE(inventory->HasSeenEquipId(""));
  EXPECT_EQ(InventoryDataSave::Create().seenEquipIds, (std::vector<std::string>{"boot"}));
  // With false the id is taken out again. The result tells whether anything changed: the sandal
  // was never seen, so nothing did.
  EXPECT_FALSE(inventory->SetSeenEquipId("sandal", false));
  EXPECT_TRUE(inventory->SetSeenEquipId("boot", false));
  EXPECT_TRUE(InventoryDataSave::Create().seenEquipIds.empty());
  EXPECT_TRUE(events.empty());
}

TEST_F(InventoryControllerTest, ItemsResolveToTheirConfigurations) {
  LoadTables({{"SOEquimentGameData", kCatalogue}});
  engine::Random::Seed(3);
  InventoryController* inventory = InventoryController::Instance();
  inventory->AddEquipment(Item("boot", EquipSlotType::Shoe));
  // Checked with ASSERT, since the next line reads through the pointer.
  ASSERT_NE(inventory->GetEquipmentData(EquipSlotType::Shoe), nullptr);
  EXPECT_EQ(inventory->GetEquipmentData(EquipSlotType::Shoe)->Id, "boot");
  inventory->AddEquipment(Item("gone", EquipSlotType::Shoe));  // a configuration no longer shipped
  // An item whose id has no configuration is still worn; only the lookup of its data comes back
  // empty.
  EXPECT_TRUE(inventory->HasEquipment(EquipSlotType::Shoe));
  EXPECT_EQ(inventory->GetEquipmentData(EquipSlotType::Shoe), nullptr);
  EXPECT_EQ(inventory->GetEquipmentData(EquipSlotType::Belt), nullptr);

  // The developer drop: a common item of a forge slot at level 1.
  inventory->TestDropEquipment();
  // The sandal is the one common item outside the Wing slot, so the random choice cannot change
  // this result.
  EXPECT_EQ(inventory->GetEquipment(EquipSlotType::Shoe)->Id, "sandal");
  EXPECT_EQ(inventory->GetEquipment(EquipSlotType::Shoe)->Level, 1);
  EXPECT_FALSE(inventory->HasEquipment(EquipSlotType::Wing));
}

TEST_F(InventoryControllerTest, EquippingAConfigurationRollsALevel) {
  LoadTables({{"SOEquimentGameData", kCatalogue}});
  engine::Random::Seed(11);
  InventoryController* inventory = InventoryController::Instance();
  // The catalogue keeps ownership of the configuration; the test only borrows a pointer to it.
  const SOBaseEquipData* sandal =
      (*SOEquimentGameData::Instance()->GetEquipSlotType(EquipSlotType::Shoe)->SOEquipDatas)[1].get();
  int highest = 0;
  // If levels are drawn evenly from 0 to 99, the chance that 200 draws all stay at 90 or below is
  // 0.91 to the power of 200, less than one in a hundred million. The fixed seed makes the outcome
  // the same on each run.
  for (int i = 0; i < 200; ++i) {
    inventory->AddEquipment(sandal);
    const int level = inventory->GetEquipment(EquipSlotType::Shoe)->Level;
    ASSERT_GE(level, 0);
    ASSERT_LE(level, 99);
    highest = std::max(highest, level);
  }
  EXPECT_GT(highest, 90);
  // The rarity is copied from the configuration, whereas the level is rolled.
  EXPECT_EQ(inventory->GetEquipment(EquipSlotType::Shoe)->EquipRarityType, EquipRarityType::Common);
}

}  // namespace
}  // namespace Games::tests
