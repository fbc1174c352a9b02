/*
 * Puts equipment on a hero and takes it off again, then reads hit points, attack and crit chance
 * from the hero's own stats. The fixture places a PlayerCharacter and a PlayerStatController on
 * one object and gives both the same base list, so a test drives the controller and sees the
 * outcome through hero->Stats(). Three tests call the controller directly; the last goes through
 * the shared InventoryController and switches the hero's object off and on.
 */
#include <memory>
#include <string>

#include "game/battle/player_stats/player_stat_controller.h"
#include "game/battle/units/player_character.h"
#include "game/data/inventory/inventory_controller.h"
#include "tests/game/data/equipment_test_content.h"

namespace Games::tests {
namespace {

using S = CharacterStatType;

// "rags" has no stats, so putting it on takes away all that "plate" gave while the slot stays
// filled. CritChance sits on two different slots so that a sum, 5 + 7, can be told from an
// overwrite.
constexpr const char* kCatalogue = R"({"LstEquipSlotTypes": [
  {"EquipSlotType": "Armor", "SOEquipDatas": [
    {"kind": "SOArmorEquipData", "Id": "plate", "SlotType": "Armor", "RarityType": "Common",
     "Stats": [{"StatType": "Hp", "Value": 200}]},
    {"kind": "SOArmorEquipData", "Id": "rags", "SlotType": "Armor", "RarityType": "Common", "Stats": []}]},
  {"EquipSlotType": "Ring", "SOEquipDatas": [
    {"kind": "SORingEquipData", "Id": "lucky", "SlotType": "Ring", "RarityType": "Common",
     "Stats": [{"StatType": "CritChance", "Value": 5}, {"StatType": "HealthMultiplier", "Value": 10}]}]},
  {"EquipSlotType": "Necklace", "SOEquipDatas": [
    {"kind": "SONecklaceEquipData", "Id": "keen", "SlotType": "Necklace", "RarityType": "Common",
     "Stats": [{"StatType": "CritChance", "Value": 7}]}]}]})";

// The item carries no stat values. They come from kCatalogue, so the id and slot have to match an
// entry there.
std::shared_ptr<EquipmentModelData> Item(std::string id, EquipSlotType slot) {
  return std::make_shared<EquipmentModelData>(
      EquipmentModelData{std::move(id), 0, slot, EquipRarityType::Common});
}

class CombatPlayerStatsTest : public EquipmentContentTest {
 protected:
  void SetUp() override {
    EquipmentContentTest::SetUp();
    LoadTables({{"SOEquimentGameData", kCatalogue}});
    engine::Object& object = engine::Object::Create("Hero");
    hero = &object.Add<PlayerCharacter>();
    stats = &object.Add<PlayerStatController>();
    stats->playerCharacter = hero;
    // Expected totals in the tests start from these numbers, for example 1,000 + 200 = 1,200 with
    // the plate on.
    const std::vector<BaseStat> base{{S::Hp, 1000, 1000}, {S::Atk, 50, 50}};
    hero->InitStat(base);
    stats->Initialize(base);
  }
  // This is a reference into the hero's stats, so a test can write currentValue to stage an injury
  // without any damage call.
  BaseStat& Health() { return hero->Stats()[S::Hp]; }

  PlayerCharacter* hero = nullptr;
  PlayerStatController* stats = nullptr;
};

TEST_F(CombatPlayerStatsTest, EquipmentKeepsTheDamageTakenInAbsoluteTerms) {
  Health().currentValue = 700;
  // 300 points are missing before and after: 700 of 1,000 becomes 900 of 1,200. Keeping the
  // proportion instead would give 840.
  ASSERT_TRUE(stats->EquipItem(Item("plate", EquipSlotType::Armor)));
  EXPECT_FLOAT_EQ(Health().initValue, 1200);
  EXPECT_FLOAT_EQ(Health().currentValue, 900);
  ASSERT_TRUE(stats->UnequipItem(EquipSlotType::Armor));
  EXPECT_FLOAT_EQ(Health().initValue, 1000);
  EXPECT_FLOAT_EQ(Health().currentValue, 700);
  // The slot is already empty here, and the next line passes no item; both are refused with false.
  EXPECT_FALSE(stats->UnequipItem(EquipSlotType::Armor));
  EXPECT_FALSE(stats->EquipItem(nullptr));
}

// 50 of 1,200 left, then the +200 armour is swapped for one worth nothing: 50 + 1,000 - 1,200 would leave
// the hero alive at -150, which no death handling would ever see.
TEST_F(CombatPlayerStatsTest, ALivingHeroIsNeverTakenBelowOneHealth) {
  stats->EquipItem(Item("plate", EquipSlotType::Armor));
  Health().currentValue = 50;
  stats->EquipItem(Item("rags", EquipSlotType::Armor));
  EXPECT_FLOAT_EQ(Health().initValue, 1000);
  EXPECT_FLOAT_EQ(Health().currentValue, PlayerStatController::MinLivingHp);
  EXPECT_FALSE(hero->IsDie());
}

TEST_F(CombatPlayerStatsTest, ItemsAddUpAndTheHealthMultiplierComesLast) {
  stats->EquipItem(Item("plate", EquipSlotType::Armor));
  stats->EquipItem(Item("lucky", EquipSlotType::Ring));
  stats->EquipItem(Item("keen", EquipSlotType::Necklace));
  // The base list has no CritChance, so the total is the ring's 5 plus the necklace's 7.
  EXPECT_FLOAT_EQ(hero->Stats().GetStatValue(S::CritChance), 12);
  // (1,000 + 200) x 1.1, and a hero at full health stays at full health.
  EXPECT_FLOAT_EQ(Health().initValue, 1320);
  EXPECT_FLOAT_EQ(Health().currentValue, 1320);
  EXPECT_FLOAT_EQ(hero->Stats().GetStatValue(S::Atk), 50);
  // Every sub stat is present on the hero, so the combat rules read zeros rather than nothing.
  BaseStat* block = nullptr;
  ASSERT_TRUE(hero->Stats().TryGetStat(S::BlockChance, block));
  EXPECT_FLOAT_EQ(block->currentValue, 0);
}

TEST_F(CombatPlayerStatsTest, TheHeroFollowsTheInventoryWhileEnabled) {
  InventoryController::Instance()->AddEquipment(Item("plate", EquipSlotType::Armor));
  EXPECT_FLOAT_EQ(Health().initValue, 1200);
  InventoryController::Instance()->RemoveEquipment(EquipSlotType::Armor);
  EXPECT_FLOAT_EQ(Health().initValue, 1000);

  // The change made while the object is inactive stays in the inventory only, and the hero picks
  // it up on activation.
  hero->Owner().SetActive(false);
  InventoryController::Instance()->AddEquipment(Item("plate", EquipSlotType::Armor));
  EXPECT_FLOAT_EQ(Health().initValue, 1000);
  // Back from the pool it catches up.
  hero->Owner().SetActive(true);
  EXPECT_FLOAT_EQ(Health().initValue, 1200);
}

}  // namespace
}  // namespace Games::tests
