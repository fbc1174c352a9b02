// A small fight in a test world, from the game's own unit templates and arena: the hero against a few
// enemies with the real clips, state machines, targeting and projectiles. When a device can be opened on the
// offscreen driver the fight is drawn, and with BB_COMBAT_SHOTS naming a folder the frames are saved there.
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/kx_pool.h"
#include "game/battle/controller/battle_controller.h"
#include "game/battle/damage/battle_utils.h"
#include "game/battle/fsm/base_character_state_machine.h"
#include "game/battle/fsm/character_state_update_manager.h"
#include "game/battle/projectiles/base_projectile.h"
#include "game/battle/scene/battle_setup.h"
#include "game/battle/units/enemy_character.h"
#include "game/battle/units/player_character.h"
#include "game/data/equipment/so_equiment_game_data.h"
#include "game/data/inventory/inventory_controller.h"
#include "platform/base/random.h"
#include "platform/scene/template.h"
#include "platform/scene/world.h"
#include "scenes/battle/arena/arena_templates.h"
#include "scenes/battle/units/combat_fx_templates.h"
#include "scenes/battle/units/unit_templates.h"
#include "tests/game/battle_combat/drawn_fight_fixture.h"

namespace Games::tests {
namespace {

using S = CharacterStatType;

// Builds a whole battle scene and lets it run. Tests spawn units, which also enters them in the
// controller's static lists, then call StartFight and advance time with Frames before looking at
// health and projectiles.
class CombatFightTest : public DrawnFightTest {
 protected:
  void SetUp() override {
    // Has to come first: it registers the unit and arena templates that the lines below build
    // from. It also runs the base SetUp.
    OpenWorld(3);
    engine::Object& root = engine::Object::Create("Battle");
    engine::Object& arena = scenes::battle::BuildBattleArena(root);
    // The map goes under a parent that the arena brings along, so the arena must be built before
    // it.
    engine::Instantiate(*engine::Templates::Find("MainMap_Meadow"), arena.Find("MapParent"));
    scenes::battle::BuildDamageTextCtrl(root);
    engine::Object& controllerObject = engine::Object::Create("BattleController", &root);
    auto& controller = controllerObject.Add<BattleController>();
    controller.characterStateUpdateManager =
        &engine::Object::Create("CharacterStateUpdateManager", &controllerObject)
             .Add<CharacterStateUpdateManager>();
    // Ticks the new objects before the setup is fetched. The setup pointer is still null here, and
    // Frames then skips its projectile count.
    Frames(0.1f);
    setup = BattleSetup::Instance();
  }

  // The hero comes from the pool, is moved to its place and given the arena's base stats. It is
  // then listed both among all characters and among the player's units, so both lists have to be
  // filled.
  PlayerCharacter& SpawnHero() {
    auto* hero = Korvex::Core::KXPool::Spawn<PlayerCharacter>(engine::Templates::Find(scenes::battle::kHero),
                                                              setup->PlayerHolder.Get());
    hero->WarpTo({0, -2.5f, 0});
    hero->OnCreate(setup->BaseStatPlayerInfo.stats);
    BattleController::Characters().push_back(hero);
    BattleController::PlayerUnits().push_back(hero);
    return *hero;
  }

  // Like SpawnHero, but with fixed stats and a look given by catalogue ids. The look comes after
  // OnCreate and also decides the weapon, so {"weapon_longbow"} makes an archer.
  EnemyCharacter& SpawnEnemy(std::string_view kind, engine::Vec2 at, std::vector<std::string> look) {
    auto* enemy =
        Korvex::Core::KXPool::Spawn<EnemyCharacter>(engine::Templates::Find(kind), setup->EnemyHolder.Get());
    enemy->WarpTo(engine::Vec3(at, 0));
    // Health starts at 60, the number the tests compare with: anything below it means the enemy
    // was hit. Changing it here means changing those checks too.
    enemy->OnCreate({{S::Hp, 60, 60},
                     {S::Atk, 4, 4},
                     {S::MeleeRange, 0.7f, 0.7f},
                     {S::RangedRange, 3.8f, 3.8f},
                     {S::AttackSpeed, 0.8f, 0.8f},
                     {S::MoveSpeed, 1.3f, 1.3f}});
    std::vector<const SOBaseEquipData*> items;
    for (const std::string& id : look) items.push_back(Configuration(id));
    enemy->ApplyCampaignEquipVisuals(items);
    BattleController::Characters().push_back(enemy);
    BattleController::EnemyUnits().push_back(enemy);
    return *enemy;
  }

  // Searches the slots in order and returns the first entry with this id, skipping empty slots.
  // The pointer belongs to the catalogue. An unknown id fails the test with the id as its message.
  static const SOBaseEquipData* Configuration(const std::string& id) {
    for (const auto& slot : SOEquimentGameData::Instance()->LstEquipSlotTypes)
      if (slot && slot->SOEquipDatas)
        for (const auto& data : *slot->SOEquipDatas)
          if (data->Id == id) return data.get();
    ADD_FAILURE() << id;
    return nullptr;
  }
  // Takes slot and rarity from the catalogue entry, so the item can't disagree with it, and adds
  // it to the inventory, which the hero follows.
  static void Equip(const std::string& id) {
    const SOBaseEquipData* data = Configuration(id);
    InventoryController::Instance()->AddEquipment(std::make_shared<EquipmentModelData>(
        EquipmentModelData{data->Id, 0, data->SlotType, data->RarityType}));
  }

  static void StartFight() { BattleController::Instance()->SetStateBattle(BattleState::StartFight); }

  // Hides the base class's Frames in order to watch the projectiles after each tick. The base
  // version is static and knows nothing of the setup.
  void Frames(float seconds) {
    for (float t = 0; t < seconds; t += 1 / 60.f) {
      engine::World::Tick(1 / 60.f);
      if (!setup || !setup->ProjectileHolder) continue;
      // Adds one for each active projectile on each frame, so a single arrow in flight for 20
      // frames adds 20. The total shows that something was shot, not how many shots there were.
      for (engine::Object* child : setup->ProjectileHolder->Children())
        if (child->ActiveSelf() && child->Get<BaseProjectile>()) ++projectilesSeen;
    }
  }

  // Counts the projectiles in flight at this moment, unlike the running total. The bow test polls
  // it before each frame, for at most 180 frames or three seconds, to catch the first arrow.
  int ActiveProjectiles() const {
    int active = 0;
    for (engine::Object* child : setup->ProjectileHolder->Children())
      if (child->ActiveSelf() && child->Get<BaseProjectile>()) ++active;
    return active;
  }

  static float Hp(const BaseCharacter& unit) { return unit.Stats().GetStatValue(S::Hp); }

  // Borrowed from the scene, and null until the end of SetUp.
  BattleSetup* setup = nullptr;
  int projectilesSeen = 0;
};

TEST_F(CombatFightTest, AMeleeHeroCutsDownItsEnemiesSwingBySwing) {
  PlayerCharacter& hero = SpawnHero();
  EnemyCharacter& first =
      SpawnEnemy(scenes::battle::kEnemyMelee, {-1.2f, 0.5f}, {"weapon_katana", "helmet_viking"});
  EnemyCharacter& second =
      SpawnEnemy(scenes::battle::kEnemyMelee, {1.5f, 1}, {"weapon_battle_axe", "armor_vest"});
  EnemyCharacter& archer = SpawnEnemy(scenes::battle::kEnemyRange, {0, 2.5f}, {"weapon_longbow"});
  EXPECT_EQ(hero.AttackType(), UnitAttackType::Melee);
  EXPECT_EQ(first.AttackType(), UnitAttackType::Melee);
  EXPECT_EQ(archer.AttackType(), UnitAttackType::Range);
  StartFight();
  // Long enough for the sides to meet, so the picture shows the fight under way; the 12 seconds
  // after it leave time for the blows that are checked.
  Frames(2.2f);
  Shot("melee_fight.png");
  Frames(12);
  // Being dead or being hurt will do, as the test doesn't ask for the fight to be over.
  EXPECT_TRUE(first.IsDie() || Hp(first) < 60);
  EXPECT_TRUE(second.IsDie() || Hp(second) < 60);
  // Compared with the initial value because the hero's stats come from the arena's setup, not from
  // numbers in this test.
  EXPECT_LT(Hp(hero), hero.Stats()[S::Hp].initValue);  // the enemies struck back
  EXPECT_GT(projectilesSeen, 0);                       // the archer shot at the hero
  EXPECT_FALSE(hero.IsDie());
}

TEST_F(CombatFightTest, ABowMakesTheHeroShootArrowsThatLand) {
  PlayerCharacter& hero = SpawnHero();
  // Equipped after the hero has spawned, so the change to a ranged attack also shows that a living
  // hero follows the inventory.
  Equip("weapon_longbow");
  EXPECT_EQ(hero.AttackType(), UnitAttackType::Range);
  EnemyCharacter& near =
      SpawnEnemy(scenes::battle::kEnemyMelee, {-1, 1.5f}, {"weapon_broadsword", "helmet_leather_cap"});
  EnemyCharacter& far =
      SpawnEnemy(scenes::battle::kEnemyMelee, {2, 2.5f}, {"weapon_warhammer", "armor_chain"});
  StartFight();
  // Draw the frame where the first arrow is half-way.
  for (int frame = 0; frame < 180 && ActiveProjectiles() == 0; ++frame) Frames(1 / 60.f);
  Frames(0.05f);
  Shot("ranged_fight.png");
  // Arrows need time to cross the field, and both enemies must have been hit by the end, not only
  // the nearer one.
  Frames(8);
  EXPECT_GT(projectilesSeen, 0);
  EXPECT_TRUE(near.IsDie() || Hp(near) < 60);
  EXPECT_TRUE(far.IsDie() || Hp(far) < 60);
}

// Skills and pets aim at the nearest enemy that fights; one whose state machine is held still is passed over.
TEST_F(CombatFightTest, TheNearestOpponentIsOneThatFights) {
  PlayerCharacter& hero = SpawnHero();
  // One unit from the hero at {0, -2.5}; the other enemy is about 4.9 away. The fight is never
  // started here.
  EnemyCharacter& near = SpawnEnemy(scenes::battle::kEnemyMelee, {0, -1.5f}, {});
  EnemyCharacter& far = SpawnEnemy(scenes::battle::kEnemyMelee, {2, 2}, {});
  // The team passed is that of the one asking, not of the target: Player finds an enemy, and
  // Enemy, in the last check, finds the hero.
  EXPECT_EQ(BattleUtils::TargetCharNearest(hero.MyTransform(), TeamId::Player), &near);
  // The near enemy stays alive and in its place; only its state machine stops updating, and that
  // alone makes the search pass on to the far one.
  near.Fsm()->SetUpdateTick(false);
  EXPECT_EQ(BattleUtils::TargetCharNearest(hero.MyTransform(), TeamId::Player), &far);
  EXPECT_EQ(BattleUtils::TargetCharNearest(far.MyTransform(), TeamId::Enemy), &hero);
}

}  // namespace
}  // namespace Games::tests
