/*
 * Checks how power is worked out for single items and pets, how the total is summed and when a
 * change is announced. Load fills the tables from JSON, fetches the controller and ticks the world
 * once, after which signals make it recompute and report the total, the change and whether to show
 * the banner. With default settings an attack point is worth 9, a health point 3 and a bare hero
 * 500, which the expected numbers build on. A last test runs the same item calculation over the
 * shipped catalogue.
 */
#include <limits>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/equipment/equiment_controller.h"
#include "game/data/equipment/so_equiment_game_data.h"
#include "game/data/inventory/inventory_controller.h"
#include "game/data/pets/pet_controller.h"
#include "game/data/power/player_power_controller.h"
#include "game/data/power/so_player_power_data.h"
#include "game/data/signals/game_signal.h"
#include "tests/game/data/table_fixture.h"

namespace Games {
namespace {

// Builds an item as the inventory would hold it, with no stats of its own: the calculation finds
// those in the loaded table by id, slot and rarity.
std::shared_ptr<EquipmentModelData> Item(std::string id, EquipSlotType slot, EquipRarityType rarity,
                                         int level = 0) {
  auto item = std::make_shared<EquipmentModelData>();
  item->Id = std::move(id);
  item->EquipSlotType = slot;
  item->EquipRarityType = rarity;
  item->Level = level;
  return item;
}

// A helmet (Common, Atk 10 and Hp 100, growth of the table), a Mythic ring and a Rare armour of Atk 0.5;
// pet 1 (Common, health 10, damage 100) and pet 2 (Rare, health 20 + 5 a level, damage 0).
class PowerTest : public tests::TableTest {
 protected:
  // The default "{}" lists no settings, so the calculation runs on its built-in rates, rarity
  // factors and base. A test that needs others passes its own JSON.
  void Load(const std::string& power = "{}") {
    LoadTables({{"SOEquimentGameData", R"({"LstEquipSlotTypes": [
                   {"EquipSlotType": "Helmet", "SOEquipDatas": [{"kind": "SOHelmetEquipData", "Id": "cap",
                     "SlotType": "Helmet", "RarityType": "Common",
                     "Stats": [{"StatType": "Atk", "Value": 10}, {"StatType": "Hp", "Value": 100},
                               {"StatType": "CritChance", "Value": 5}]}]},
                   {"EquipSlotType": "Ring", "SOEquipDatas": [{"kind": "SORingEquipData", "Id": "band",
                     "SlotType": "Ring", "RarityType": "Mythic", "Stats": [{"StatType": "Atk", "Value": 10}]}]},
                   {"EquipSlotType": "Armor", "SOEquipDatas": [)" +
                                           Vests() + R"(]}]})"},
                {"SOPlayerPowerData", power},
                {"SOPetGameData", R"({"SOBasePetDatas": [
                   {"kind": "SONormalShotPetData", "Id": 1, "damageFormula": {"baseAtLevel1": 100}},
                   {"kind": "SOMagicWoolPetData", "Id": 2, "RarityType": "Rare",
                    "healthFormula": {"baseAtLevel1": 20, "addPerLevel": 5}}]})"}});
    power_ = PlayerPowerController::Instance();
    engine::World::Tick(1 / 60.f);  // enabled: it listens
    GameSignal::Game::Power::OnPowerChanged.Add(
        [this](int value, int change, bool banner) { changes.emplace_back(value, change, banner); });
  }
  // The vest, Atk 0.5, in every rarity from Common to Legendary.
  static std::string Vests() {
    std::string rows;
    // The rarity is part of the row, so the one id "vest" gives five rows that differ in nothing
    // else, and any difference in their power comes from the rarity factor.
    for (const char* rarity : {"Common", "Uncommon", "Rare", "Epic", "Legendary"})
      rows += std::string(rows.empty() ? "" : ",") +
              R"({"kind": "SOArmorEquipData", "Id": "vest", "SlotType": "Armor",
                 "RarityType": ")" +
              rarity + R"(", "Stats": [{"StatType": "Atk", "Value": 0.5}]})";
    return rows;
  }
  int Vest(EquipRarityType rarity) {
    // The temporary item lives until the end of the full expression, so the raw pointer stays
    // valid throughout the call.
    return power_->CalculateItemPower(Item("vest", EquipSlotType::Armor, rarity).get());
  }
  // Edits the controller's own save in place, creating it if needed, but sends no signal. The
  // total follows only after the caller dispatches OnPetDataChanged.
  PetInfoDataSave& EquippedPet(int id, int slot, int level = 1) {
    PetInfoDataSave& save = PetController::Instance()->GetOrCreatePetSave(id);
    save.IsUnlocked = true;
    save.EquippedSlot = slot;
    save.Level = level;
    return save;
  }

  // Null until Load has run, so a test calls Load before anything else.
  PlayerPowerController* power_ = nullptr;
  // Each entry holds the new total, the change from the last one and the banner flag, in the order
  // of arrival.
  std::vector<std::tuple<int, int, bool>> changes;
};

TEST_F(PowerTest, ABareHeroHasTheBasePower) {
  Load();
  EXPECT_EQ(power_->CalculateTotalPower(), 500);
  GameSignal::Game::System::OnGameInitializeStarted.Dispatch();
  // The first announcement counts its change from 0, hence 500 twice, and shows no banner.
  EXPECT_EQ(changes, (std::vector<std::tuple<int, int, bool>>{{500, 500, false}}));
}

TEST_F(PowerTest, ItemsWeighAttackAndHealthByRarity) {
  Load();
  // Attack gives 9 x 10 = 90 and health 3 x 100 = 300, with a Common factor of 1. The cap's
  // CritChance of 5 adds nothing.
  EXPECT_EQ(power_->CalculateItemPower(Item("cap", EquipSlotType::Helmet, EquipRarityType::Common).get()),
            390);
  // The ring is in the table with an attack of 10 and still counts 0 as a Mythic, while the next
  // item counts 0 because no row has its id.
  EXPECT_EQ(power_->CalculateItemPower(Item("band", EquipSlotType::Ring, EquipRarityType::Mythic).get()), 0);
  EXPECT_EQ(power_->CalculateItemPower(Item("gone", EquipSlotType::Ring, EquipRarityType::Mythic).get()), 0);
  EXPECT_EQ(power_->CalculateItemPower(nullptr), 0);
  EXPECT_EQ(Vest(EquipRarityType::Rare), 117);  // 26 x 9 x 0.5
}

TEST_F(PowerTest, ListedRarityFactorsWinAndHalvesRoundToEven) {
  // The vest's attack is worth 0.5 x 5 = 2.5 points before its rarity's factor.
  Load(R"({"atkConversionRate": 5, "basePower": 0, "rarityMultipliers": [
          {"RarityType": "Common", "Multiplier": 1}, {"RarityType": "Common", "Multiplier": 7},
          {"RarityType": "Uncommon", "Multiplier": 0.5}, {"RarityType": "Rare", "Multiplier": -2},
          {"RarityType": "Epic", "Multiplier": 1.4}]})");
  // Rounding half up would give 3 here, and cutting off the fraction would give 3 for the Epic
  // vest below. Only rounding halves to even yields both 2 and 4.
  EXPECT_EQ(Vest(EquipRarityType::Common), 2);        // 2.5, the first entry wins
  EXPECT_EQ(Vest(EquipRarityType::Uncommon), 1);      // 1.25
  EXPECT_EQ(Vest(EquipRarityType::Rare), 0);          // a factor below 0 counts nothing
  EXPECT_EQ(Vest(EquipRarityType::Epic), 4);          // 3.5
  EXPECT_EQ(Vest(EquipRarityType::Legendary), 1015);  // not listed: the default 406
  EXPECT_EQ(power_->CalculateTotalPower(), 500);      // a base of 0 counts as the default
}

TEST_F(PowerTest, EquippedItemsAndPetsAddUpAndChangesShowTheBanner) {
  Load();
  InventoryController* inventory = InventoryController::Instance();
  EquippedPet(1, 0);
  PetController::Instance()->PetDataSave().PublicSave();
  GameSignal::Game::Pet::OnPetDataChanged.Dispatch();  // before the start: no banner
  GameSignal::Game::System::OnGameInitializeStarted.Dispatch();
  ASSERT_TRUE(inventory->AddEquipment(Item("cap", EquipSlotType::Helmet, EquipRarityType::Common)));
  // A second cap of the same kind leaves the total at 1820, so it is announced with a change of 0
  // and no banner.
  ASSERT_TRUE(inventory->AddEquipment(Item("cap", EquipSlotType::Helmet, EquipRarityType::Common)));
  EquippedPet(2, 1, 3);  // Rare 26 x 3 x 30 = 2340
  GameSignal::Game::Pet::OnPetDataChanged.Dispatch();
  // Pet 1: Common 3 x 10 + 9 x 100 = 930.
  EXPECT_EQ(
      changes,
      (std::vector<std::tuple<int, int, bool>>{
          {1430, 1430, false}, {1430, 0, false}, {1820, 390, true}, {1820, 0, false}, {4160, 2340, true}}));
  EXPECT_EQ(power_->CurrentPower(), 4160);
  // No row has id 9, so this save is worth 0 although it is at a valid level.
  PetInfoDataSave unknown{9, 1, 0, true, 2};
  EXPECT_EQ(power_->CalculatePetPower(&unknown), 0);
  EXPECT_EQ(power_->CalculatePetPower(nullptr), 0);
  PetInfoDataSave levelZero{1, 0, 0, true, -1};
  EXPECT_EQ(power_->CalculatePetPower(&levelZero), 930);  // counted as level 1
}

class PowerContentTest : public tests::ShippedContentTest {};

// Over the shipped items: within a slot, a rarer item or a higher level never has less power, and a full
// set of the best items stays far from the integer's limit.
TEST_F(PowerContentTest, ABetterItemNeverLowersPower) {
  SOEquimentGameData* catalogue = SOEquimentGameData::Instance();
  ASSERT_NE(catalogue, nullptr);
  ASSERT_NE(SOPlayerPowerData::Instance(), nullptr);
  PlayerPowerController* power = PlayerPowerController::Instance();
  // Summed in 64 bits, so that a catalogue with far too strong items fails the check at the end
  // instead of overflowing on the way there.
  int64_t bestSet = SOPlayerPowerData::Instance()->BasePower();
  for (const auto& slot : catalogue->LstEquipSlotTypes) {
    ASSERT_TRUE(slot && slot->SOEquipDatas);
    int bestOfSlot = 0;
    for (const auto& a : *slot->SOEquipDatas) {
      for (int level : {0, 50, 99}) {
        const int pa = power->CalculateItemPower(Item(a->Id, a->SlotType, a->RarityType, level).get());
        EXPECT_GT(pa, 0) << a->Id;
        // Level 99 is the highest one tried, so it has no next level to be compared with. Equal
        // power passes, since a level may round to the same number.
        if (level < 99)
          EXPECT_LE(pa, power->CalculateItemPower(Item(a->Id, a->SlotType, a->RarityType, level + 1).get()))
              << a->Id;
        bestOfSlot = std::max(bestOfSlot, pa);
        for (const auto& b : *slot->SOEquipDatas) {
          // Only strictly rarer items are compared, which relies on the enum's values rising with
          // rarity. Two items of the same rarity may differ either way.
          if (b->RarityType <= a->RarityType) continue;
          EXPECT_LE(pa, power->CalculateItemPower(Item(b->Id, b->SlotType, b->RarityType, level).get()))
              << a->Id << " vs " << b->Id << " at " << level;
        }
      }
    }
    bestSet += bestOfSlot;
  }
  // A quarter of the int range is 536,870,911. The sum holds the base and one item per slot but no
  // pets, so the rest is headroom for them.
  EXPECT_LT(bestSet, std::numeric_limits<int>::max() / 4);
}

}  // namespace
}  // namespace Games
