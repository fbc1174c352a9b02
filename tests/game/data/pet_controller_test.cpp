/*
 * Drives the pet controller through upgrades, summons, equipping, unlocks and the daily ad
 * summons, over a small pet table built from JSON. Load installs the table, seeds the random
 * generator, fetches the controller and hooks the signals into one event list; a test then edits
 * save entries directly or calls the controller. Results are checked in three places: the live
 * record, the order of the signals, and a record read back from storage. The two daily refill
 * tests move the game clock across a date change, and the last one avoids Load because it has to
 * create the controller itself.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/local_storage_utils.h"
#include "core/time_utils.h"
#include "game/data/pets/pet_controller.h"
#include "game/data/signals/game_signal.h"
#include "game/screens/notify/notify_ui_handler.h"
#include "platform/base/random.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "tests/game/data/table_fixture.h"

namespace Games {
namespace {

// Pets 1 (damage 100 + 10 a level), 2 (damage 150) and 3 (damage 80), all Common so that every card rolls
// one of them; the summon levels come from the test.
class PetControllerTest : public tests::TableTest {
 protected:
  // Installs the table and nothing more. Unlike Load it does not ask for
  // PetController::Instance(), so a test can still decide when the controller comes into being.
  void LoadTable(const std::string& summonLevels, const std::string& kinds) {
    LoadTables({{"SOPetGameData", R"({"SOBasePetDatas": [)" + kinds + R"(], "petLevelRarityConfigs": )" +
                                      summonLevels + "}"}});
  }
  // Three summon levels by default: 10 experience leads from level 0 to 1, and the next ones ask
  // for 100.
  void Load(const std::string& summonLevels =
                R"([{"ExpLevelUp": 10, "RarityWeights": [{"RarityType": "Common", "Weight": 100}]},
                 {"ExpLevelUp": 100}, {"ExpLevelUp": 100}])",
            const std::string& kinds = R"(
      {"kind": "SONormalShotPetData", "Id": 1, "Name": "A"},
      {"kind": "SOEmberFistPetData", "Id": 2, "Name": "B", "damageFormula": {"baseAtLevel1": 150}},
      {"kind": "SOIceOrbPetData", "Id": 3, "Name": "C"})") {
    LoadTables({{"SOPetGameData", R"({"SOBasePetDatas": [)" + kinds + R"(], "petLevelRarityConfigs": )" +
                                      summonLevels + "}"}});
    // A failed ASSERT leaves only this helper, not the calling test, and it compiles only while
    // Load returns void.
    ASSERT_NE(SOPetGameData::Instance(), nullptr);
    // A fixed seed makes the card rolls the same on each run.
    engine::Random::Seed(3);
    pets = PetController::Instance();
    using Pet = GameSignal::Game::Pet;
    Pet::OnPetDataChanged.Add([this] { events.push_back("changed"); });
    GameSignal::UI::Pet::OnRefresh.Add([this] { events.push_back("refresh"); });
    NotifyUIHandler::Notify.Add([this] { events.push_back("notify"); });
    Pet::OnPetEquipped.Add([this](int id) { events.push_back("equip " + std::to_string(id)); });
    Pet::OnPetUnequipped.Add([this](int id) { events.push_back("unequip " + std::to_string(id)); });
    Pet::OnPetUpgraded.Add([this](int id) { events.push_back("upgrade " + std::to_string(id)); });
    Pet::OnPetUnlocked.Add([this](int id) { events.push_back("unlock " + std::to_string(id)); });
    Pet::OnPetRarityLevelChanged.Add(
        [this](int level) { events.push_back("level " + std::to_string(level)); });
  }
  // Writes into the live record without going through TryUnlock, so no signal is raised and the
  // event list stays as it was. The reference lets a test set further fields, such as Level.
  PetInfoDataSave& Unlocked(int id, int shards = 0) {
    PetInfoDataSave& save = pets->GetOrCreatePetSave(id);
    save.IsUnlocked = true;
    save.CurrentShard = shards;
    return save;
  }
  // The record as the next start reads it.
  static PetDataSave Reloaded() { return Korvex::Core::BaseDataSave<PetDataSave>::Create(); }

  PetController* pets = nullptr;
  std::vector<std::string> events;
};

// From level 1 the step costs 20 shards: 45 - 20 leaves 25, which is not enough for the step from
// level 2, so the call upgrades once and stops. Damage goes from 100 to 110.
TEST_F(PetControllerTest, UpgradesSpendTheShardsOfEachLevel) {
  Load();
  EXPECT_EQ(pets->GetRequiredShard(1), 10);  // no entry: the cost of level 0
  Unlocked(1, 45);
  EXPECT_EQ(pets->GetRequiredShard(1), 20);
  EXPECT_TRUE(pets->CanUpgradeAnyPet());
  EXPECT_EQ(pets->UpgradeAllAvailable(), 1);
  EXPECT_EQ(pets->GetPetSave(1)->Level, 2);
  EXPECT_EQ(pets->GetPetSave(1)->CurrentShard, 25);
  EXPECT_FALSE(pets->CanUpgrade(1));
  EXPECT_FLOAT_EQ(pets->GetComputedDamage(1), 110);
  EXPECT_EQ(events, (std::vector<std::string>{"changed", "refresh", "notify", "upgrade 1"}));
  EXPECT_EQ(Reloaded().GetById(1)->Level, 2);

  // Pet 2 has plenty of shards, so being locked is what stops it. Pet 7 is not in the table; it is
  // refused too, and its damage reads as 0.
  pets->GetOrCreatePetSave(2).CurrentShard = 99;  // locked
  EXPECT_FALSE(pets->TryUpgrade(2));
  EXPECT_FALSE(pets->TryUpgrade(7));
  EXPECT_FLOAT_EQ(pets->GetComputedDamage(7), 0);
}

// With a single kind in the table all 15 cards are pet 1. The first card unlocks it and still
// counts as a shard, hence 15 and not 14. The 15 experience pays the 10 of level 0 and leaves 5
// towards level 2.
TEST_F(PetControllerTest, SummonUnlocksAddsShardsAndRaisesTheSummonLevel) {
  Load(R"([{"ExpLevelUp": 10, "RarityWeights": [{"RarityType": "Common", "Weight": 100}]},
           {"ExpLevelUp": 100}, {"ExpLevelUp": 100}])",
       R"({"kind": "SONormalShotPetData", "Id": 1, "Name": "A"})");
  const std::vector<PetSummonResult> results = pets->SummonPetCards(15, 1);
  ASSERT_EQ(results.size(), 15u);
  EXPECT_TRUE(results[0].IsNewUnlock);
  EXPECT_FALSE(results[1].IsNewUnlock);
  EXPECT_EQ(results[0].Config, SOPetGameData::Instance()->GetById(1));
  EXPECT_EQ(pets->GetPetSave(1)->CurrentShard, 15);
  EXPECT_EQ(pets->PetDataSave().LevelRarity, 1);
  EXPECT_EQ(pets->PetDataSave().SummonExp, 5);
  // The unlock comes inside the card loop, before the three general signals.
  EXPECT_EQ(events, (std::vector<std::string>{"unlock 1", "level 1", "changed", "refresh", "notify"}));
  const PetDataSave stored = Reloaded();
  EXPECT_EQ(stored.LevelRarity, 1);
  EXPECT_EQ(stored.SummonExp, 5);
  EXPECT_TRUE(stored.GetById(1)->IsUnlocked);

  // A zero in either argument yields no cards.
  EXPECT_TRUE(pets->SummonPetCards(0, 1).empty());
  EXPECT_TRUE(pets->SummonPetCards(3, 0).empty());
}

// With two levels the last index is 1. Of the 15 experience 10 reach that level and the other 5
// are thrown away, not stored; a second summon there adds nothing either.
TEST_F(PetControllerTest, SummonExperienceAtTheLastLevelIsDropped) {
  Load(R"([{"ExpLevelUp": 10}, {"ExpLevelUp": 100}])");
  pets->SummonPetCards(15, 1);
  EXPECT_EQ(pets->PetDataSave().LevelRarity, 1);
  EXPECT_EQ(pets->PetDataSave().SummonExp, 0);
  pets->SummonPetCards(15, 1);
  EXPECT_EQ(pets->PetDataSave().LevelRarity, 1);
  EXPECT_EQ(pets->PetDataSave().SummonExp, 0);
}

// When no pet can be drawn the summon stops before it grants experience: 15 cards would otherwise
// have passed the 10 needed for level 1.
TEST_F(PetControllerTest, SummonFromAnEmptyCatalogueChangesNothing) {
  Load(R"([{"ExpLevelUp": 10}, {"ExpLevelUp": 100}])", "");
  EXPECT_TRUE(pets->SummonPetCards(15, 1).empty());
  EXPECT_EQ(pets->PetDataSave().LevelRarity, 0);
  EXPECT_TRUE(events.empty());
}

TEST_F(PetControllerTest, EquipTakesTheSlotFromWhoeverHeldIt) {
  Load();
  Unlocked(1);
  Unlocked(2);
  // Slots run from 0 to 2, so 3 and -1 are both out of range.
  EXPECT_FALSE(pets->TryEquip(1, 3));
  EXPECT_FALSE(pets->TryEquip(1, -1));
  EXPECT_FALSE(pets->TryEquip(3, 0));  // no entry
  ASSERT_TRUE(pets->TryEquip(1, 0));
  events.clear();
  // Pet 1 loses slot 0 without an unequip signal; listeners hear only about the pet that moved in.
  ASSERT_TRUE(pets->TryEquip(2, 0));
  EXPECT_FALSE(pets->GetPetSave(1)->IsEquipped());
  EXPECT_EQ(events, (std::vector<std::string>{"changed", "refresh", "notify", "equip 2"}));
  // A pet holds one slot at a time, so moving it to slot 2 empties slot 0.
  ASSERT_TRUE(pets->TryEquip(2, 2));
  EXPECT_EQ(pets->GetPetSaveBySlot(0), nullptr);
  EXPECT_EQ(pets->GetPetSaveBySlot(2)->Id, 2);
  EXPECT_FALSE(pets->TryUnequipSlot(0));
  EXPECT_TRUE(pets->TryUnequipSlot(2));
  EXPECT_FALSE(pets->TryUnequip(2));
  // -1 in EquippedSlot means not equipped, and the change reached storage.
  EXPECT_EQ(Reloaded().GetById(2)->EquippedSlot, -1);
}

// Pet 1 at level 3 deals 100 + 2 * 10 = 120 and pet 2 deals 150, so the order is 2, 1. Pet 1
// already sits in slot 1, where it belongs, and gets no signal.
TEST_F(PetControllerTest, QuickEquipPutsTheStrongestFirstAndSignalsOnlyMoves) {
  Load();
  Unlocked(1).Level = 3;  // damage 120
  Unlocked(2);            // damage 150
  // This entry exists but stays locked, so slot 2 has to remain empty.
  pets->GetOrCreatePetSave(3);
  ASSERT_TRUE(pets->TryEquip(1, 1));
  EXPECT_TRUE(pets->CanQuickEquipPet());
  events.clear();
  pets->QuickEquipBestPets();
  EXPECT_EQ(pets->GetPetSaveBySlot(0)->Id, 2);
  EXPECT_EQ(pets->GetPetSaveBySlot(1)->Id, 1);
  EXPECT_EQ(pets->GetPetSaveBySlot(2), nullptr);
  EXPECT_EQ(events, (std::vector<std::string>{"changed", "refresh", "notify", "equip 2"}));
  const std::vector<PetInfoDataSave*> equipped = pets->GetEquippedPets();
  ASSERT_EQ(equipped.size(), 2u);
  EXPECT_EQ(equipped[0]->Id, 2);
  EXPECT_FALSE(pets->CanQuickEquipPet());
}

// Unlocking needs a kind in the table, while AddShards creates a save entry for any id, here 9.
// Adding 0 leaves the count at 4.
TEST_F(PetControllerTest, UnlockOnceAndShardsEvenWithoutAKind) {
  Load();
  EXPECT_FALSE(pets->TryUnlock(9));
  EXPECT_TRUE(pets->TryUnlock(3));
  EXPECT_FALSE(pets->TryUnlock(3));
  EXPECT_EQ(events.back(), "unlock 3");
  pets->AddShards(9, 4);
  pets->AddShards(9, 0);
  EXPECT_EQ(pets->GetPetSave(9)->CurrentShard, 4);
  EXPECT_EQ(Reloaded().GetById(9)->CurrentShard, 4);
}

// Despite its name, DailyAdSummonUsed holds the summons still left: it starts at 3 and goes down.
// The fourth call finds 0 and must not go below it.
TEST_F(PetControllerTest, AdSummonsCountDownToZero) {
  Load();
  PetDataSave& record = pets->PetDataSave();
  EXPECT_EQ(record.DailyAdSummonUsed, 3);
  for (int i = 0; i < 4; ++i) record.ConsumeAdSummon();
  EXPECT_EQ(record.DailyAdSummonUsed, 0);
  EXPECT_EQ(Reloaded().DailyAdSummonUsed, 0);  // same day: nothing refills
}

TEST_F(PetControllerTest, TheDaysFirstStartRefillsTheAdSummonsOnce) {
  Load();
  pets->PetDataSave().DailyAdSummonUsed = 0;
  // A field set by hand reaches storage through this call; ConsumeAdSummon does its own saving.
  pets->PetDataSave().PublicSave();
  using namespace std::chrono;
  // Two starts on consecutive days: the second sees a new date and marks the session as the first
  // of its day.
  Korvex::Core::TimeUtils::Initialize(sys_seconds(sys_days(year(2026) / 3 / 1)));
  Korvex::Core::TimeUtils::Initialize(sys_seconds(sys_days(year(2026) / 3 / 2)));
  ASSERT_TRUE(Korvex::Core::TimeUtils::GameTime().IsFirstSessionInDay());
  PetDataSave atStart = Reloaded();
  EXPECT_EQ(atStart.DailyAdSummonUsed, 3);
  // Looks at the stored object directly to show that creating the record also saved the refill.
  EXPECT_EQ(Korvex::Core::LocalStorageUtils::GetObject<PetDataSave>("pl_pet_data")->DailyAdSummonUsed, 3);
  atStart.ConsumeAdSummon();
  EXPECT_EQ(Reloaded().DailyAdSummonUsed, 2);  // read again in the same run: the day's use stays
}

TEST_F(PetControllerTest, TheControllerRefillsAtTheStartWithoutAPetScreen) {
  {
    PetDataSave stored = Reloaded();
    stored.DailyAdSummonUsed = 0;
    stored.PublicSave();
  }
  using namespace std::chrono;
  Korvex::Core::TimeUtils::Initialize(sys_seconds(sys_days(year(2026) / 3 / 1)));
  Korvex::Core::TimeUtils::Initialize(sys_seconds(sys_days(year(2026) / 3 / 2)));
  // Load would fetch the controller here and hide whether the component added below does the
  // refill.
  LoadTable(R"([{"ExpLevelUp": 10}])", "");
  engine::Object::Create("Main").Add<PetController>();
  // One frame lets the new component start.
  engine::World::Tick(1 / 60.f);
  // Reads storage without Reloaded(), because creating a record refills it by itself and the check
  // would pass without the controller.
  EXPECT_EQ(Korvex::Core::LocalStorageUtils::GetObject<PetDataSave>("pl_pet_data")->DailyAdSummonUsed, 3);
}

}  // namespace
}  // namespace Games
