/*
 * Checks how units take on equipment, in what they fight with and in what they show. A small
 * catalogue is loaded, a unit is wired by hand from the equipment components, and items then go
 * through the inventory or straight to an enemy. The hero follows each inventory change, while an
 * enemy keeps what it was given directly. The unit's hand and wing renderers are held by the
 * fixture, so tests can look at the sprites.
 */
#include <memory>
#include <string>

#include "game/battle/equipment/unit_equip_setup.h"
#include "game/battle/equipment/unit_equip_visual.h"
#include "game/battle/equipment/unit_weapon_equip.h"
#include "game/battle/units/enemy_character.h"
#include "game/battle/units/player_character.h"
#include "game/data/equipment/equiment_controller.h"
#include "game/data/inventory/inventory_controller.h"
#include "platform/render/bitmaps.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/sprites.h"
#include "platform/scene/template.h"
#include "tests/game/data/equipment_test_content.h"

namespace Games::tests {
namespace {

// The bow names both a sprite and a projectile, the stick neither, which lets a test tell "ranged"
// from "has something to fire". The bow must stay first in the weapon slot, since a test fetches
// it by index 0.
constexpr const char* kCatalogue = R"({"LstEquipSlotTypes": [
  {"EquipSlotType": "Weapon", "SOEquipDatas": [
    {"kind": "SOWeaponEquipData", "Id": "bow", "SlotType": "Weapon", "RarityType": "Common",
     "SpriteVisualUnit": "CombatTest.bow", "UnitAttackType": "Range", "ProjectilePrefab": "CombatTest.Arrow"},
    {"kind": "SOWeaponEquipData", "Id": "stick", "SlotType": "Weapon", "RarityType": "Common",
     "UnitAttackType": "Range"}]},
  {"EquipSlotType": "Wing", "SOEquipDatas": [
    {"kind": "SOWingEquipData", "Id": "wing", "SlotType": "Wing", "RarityType": "Common",
     "SpriteVisualUnit": "CombatTest.wing"}]}]})";

// The slot isn't looked up from the id, so the caller must give the one the catalogue lists for
// that item.
std::shared_ptr<EquipmentModelData> Item(std::string id, EquipSlotType slot) {
  return std::make_shared<EquipmentModelData>(
      EquipmentModelData{std::move(id), 0, slot, EquipRarityType::Common});
}

// The sprites look alike, white squares of 2 by 2; the tests tell them apart by pointer, not by
// pixels.
const engine::render::Sprite* TestSprite(std::string id) {
  return engine::render::Sprites::Add(std::move(id),
                                      engine::render::Bitmaps::Solid(2, 2, engine::Color::White()));
}

// A unit dressed like the templates: a weapon hand, a wing, and a default sword.
class CombatEquipmentTest : public EquipmentContentTest {
 protected:
  void SetUp() override {
    EquipmentContentTest::SetUp();
    // Comes before any unit is built or item added, as the ids used in the tests are resolved
    // through this catalogue.
    LoadTables({{"SOEquimentGameData", kCatalogue}});
    fist = TestSprite("CombatTest.fist");
    TestSprite("CombatTest.bow");
    TestSprite("CombatTest.wing");
    engine::Templates::Register("CombatTest.Arrow", [](engine::Object&) {});
  }

  template <typename Unit>
  Unit& Build(TeamId team) {
    engine::Object& root = engine::Object::Create("Unit");
    // Stays inactive until all the parts below are wired, so that components starting up on
    // activation find their references set.
    root.SetActive(false);
    auto& unit = root.Add<Unit>();
    unit.teamId = team;
    auto& weapon = root.Add<UnitWeaponEquip>();
    auto sword = std::make_shared<SOWeaponEquipData>();
    // The fallback weapon is melee, which is why a unit with nothing equipped reports a melee
    // attack.
    sword->UnitAttackType = UnitAttackType::Melee;
    weapon.weaponDefaultData = sword;
    unit.unitWeaponEquip = &weapon;
    auto& visual = root.Add<UnitEquipVisual>();
    // The visual is given its character for an enemy alone; the hero's visual is left without one.
    // The setup component below gets the character in both cases.
    if (team == TeamId::Enemy) visual.character = &unit;
    // The fixture remembers the renderers of the unit built last, so a second Build in one test
    // would redirect hand and wing to the new unit.
    hand = &engine::Object::Create("hand", &root).Add<engine::SpriteRenderer>();
    hand->SetSprite(fist);
    wing = &engine::Object::Create("wing", &root).Add<engine::SpriteRenderer>();
    visual.slots = {{EquipSlotType::Weapon, {hand}}, {EquipSlotType::Wing, {wing}}};
    auto& setup = root.Add<UnitEquipSetup>();
    setup.equipmentVisual = &visual;
    setup.unitWeaponEquip = &weapon;
    setup.character = &unit;
    root.SetActive(true);
    return unit;
  }

  // The sprite the hand holds before any weapon changes it.
  const engine::render::Sprite* fist = nullptr;
  engine::SpriteRenderer* hand = nullptr;
  engine::SpriteRenderer* wing = nullptr;
};

TEST_F(CombatEquipmentTest, TheHeroTakesUpAndPutsDownWeaponsFromTheInventory) {
  PlayerCharacter& hero = Build<PlayerCharacter>(TeamId::Player);
  UnitWeaponEquip& weapon = *hero.WeaponEquip();
  EXPECT_EQ(hero.AttackType(), UnitAttackType::Melee);
  EXPECT_EQ(weapon.CurrentWeaponEquipData(), weapon.weaponDefaultData.get());
  // With no wing worn the whole wing object is switched off, not merely left without a sprite.
  EXPECT_FALSE(wing->Owner().ActiveSelf());

  // The unit itself is not called: adding to the inventory is enough to change its weapon,
  // projectile and sprite.
  InventoryController::Instance()->AddEquipment(Item("bow", EquipSlotType::Weapon));
  EXPECT_EQ(hero.AttackType(), UnitAttackType::Range);
  EXPECT_EQ(weapon.CurrentWeaponEquipData()->Id, "bow");
  EXPECT_EQ(weapon.CurrentProjectilePrefab(), engine::Templates::Find("CombatTest.Arrow"));
  EXPECT_EQ(hand->GetSprite(), engine::render::Sprites::Get("CombatTest.bow"));

  // A ranged weapon that names no projectile fires nothing, and it has no look of its own.
  InventoryController::Instance()->AddEquipment(Item("stick", EquipSlotType::Weapon));
  EXPECT_EQ(hero.AttackType(), UnitAttackType::Range);
  EXPECT_EQ(weapon.CurrentProjectilePrefab(), nullptr);
  // The stick has no sprite, so the hand goes on showing the bow although the weapon data has
  // changed.
  EXPECT_EQ(hand->GetSprite(), engine::render::Sprites::Get("CombatTest.bow"));

  // Removal goes by slot, not by item. It brings back the default sword and with it the melee
  // attack.
  InventoryController::Instance()->RemoveEquipment(EquipSlotType::Weapon);
  EXPECT_EQ(hero.AttackType(), UnitAttackType::Melee);
  EXPECT_EQ(weapon.CurrentWeaponEquipData(), weapon.weaponDefaultData.get());

  InventoryController::Instance()->AddEquipment(Item("wing", EquipSlotType::Wing));
  EXPECT_TRUE(wing->Owner().ActiveSelf());
  InventoryController::Instance()->RemoveEquipment(EquipSlotType::Wing);
  EXPECT_FALSE(wing->Owner().ActiveSelf());
}

TEST_F(CombatEquipmentTest, AnEnemyKeepsWhatItWasDressedIn) {
  // Put on before the enemy is built, so an enemy that read the player's inventory on starting up
  // would show this wing.
  InventoryController::Instance()->AddEquipment(Item("wing", EquipSlotType::Wing));
  EnemyCharacter& enemy = Build<EnemyCharacter>(TeamId::Enemy);
  EXPECT_EQ(wing->GetSprite(), nullptr);
  SOEquimentGameData* catalogue = SOEquimentGameData::Instance();
  const SOBaseEquipData* bow = (*catalogue->GetEquipSlotType(EquipSlotType::Weapon)->SOEquipDatas)[0].get();
  // Dresses the enemy directly from catalogue data, without the inventory.
  enemy.ApplyCampaignEquipVisuals({bow});
  EXPECT_EQ(enemy.AttackType(), UnitAttackType::Range);
  EXPECT_EQ(hand->GetSprite(), engine::render::Sprites::Get("CombatTest.bow"));

  InventoryController::Instance()->RemoveEquipment(EquipSlotType::Wing);
  InventoryController::Instance()->AddEquipment(Item("stick", EquipSlotType::Weapon));
  EXPECT_EQ(enemy.AttackType(), UnitAttackType::Range);
  // The stick is ranged too, so the attack type alone could not reveal a swap; the id shows that
  // the bow is still held.
  EXPECT_EQ(enemy.WeaponEquip()->CurrentWeaponEquipData()->Id, "bow");
}

}  // namespace
}  // namespace Games::tests
