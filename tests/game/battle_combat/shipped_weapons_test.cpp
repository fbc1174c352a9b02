// The shipped weapons and the unit templates fit together: a ranged weapon that names no projectile would
// leave its holder shooting nothing, and an attack clip without exactly one strike and one end would hit
// twice or never let the unit move again.
#include <string>

#include <gtest/gtest.h>

#include "game/battle/equipment/unit_equip_visual.h"
#include "game/battle/equipment/unit_weapon_equip.h"
#include "game/battle/equipment/weapon_animation_sets.h"
#include "game/battle/projectiles/base_projectile.h"
#include "game/battle/units/base_character.h"
#include "game/data/equipment/so_equiment_game_data.h"
#include "game/data/equipment/so_weapon_equip_data.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animator_controller.h"
#include "platform/scene/object.h"
#include "platform/scene/template.h"
#include "platform/scene/world.h"
#include "scenes/battle/units/unit_templates.h"
#include "tests/game/data/table_fixture.h"

namespace Games::tests {
namespace {

class CombatShippedWeaponsTest : public ShippedContentTest {
 protected:
  // The unit templates have to be registered before the tests run, because the second one
  // dereferences the result of Templates::Find without a check.
  void SetUp() override {
    ShippedContentTest::SetUp();
    scenes::battle::RegisterUnitTemplates();
  }

  // Each comparison adds 0 or 1, so the result also tells a missing event from a doubled one,
  // which a plain search would not.
  static int Count(const engine::AnimationClip& clip, std::string_view event) {
    int n = 0;
    for (const auto& e : clip.Events()) n += e.name == event;
    return n;
  }
};

TEST_F(CombatShippedWeaponsTest, EveryWeaponHasItsClipsAndEveryRangedOneItsProjectile) {
  const auto* slot = SOEquimentGameData::Instance()->GetEquipSlotType(EquipSlotType::Weapon);
  // Both the slot and its list are checked, since the loop below dereferences the list.
  ASSERT_TRUE(slot && slot->SOEquipDatas);
  int ranged = 0;
  for (const auto& data : *slot->SOEquipDatas) {
    // The list holds equipment of a general type, so the cast also proves that each row filed
    // under the weapon slot really is a weapon.
    const auto* weapon = dynamic_cast<const SOWeaponEquipData*>(data.get());
    ASSERT_NE(weapon, nullptr) << data->Id;
    const auto set = WeaponAnimationSets::Find(weapon->AnimatorOverrideController);
    ASSERT_NE(set, nullptr) << weapon->Id;
    const auto clip = set->Find("AttackSwing");
    ASSERT_NE(clip, nullptr) << weapon->Id;
    // Lengths from about 0.4 to 0.6 s pass.
    EXPECT_NEAR(clip->Length(), 0.5f, 0.1f) << weapon->Id;
    EXPECT_EQ(Count(*clip, "Attack"), 1) << weapon->Id;
    EXPECT_EQ(Count(*clip, "AttackEnd"), 1) << weapon->Id;
    // A weapon that does not shoot must name no projectile at all, and the remaining checks do not
    // apply to it.
    if (weapon->UnitAttackType != UnitAttackType::Range) {
      EXPECT_TRUE(weapon->ProjectilePrefab.empty()) << weapon->Id;
      continue;
    }
    ++ranged;
    const engine::Template* prefab = engine::Templates::Find(weapon->ProjectilePrefab);
    ASSERT_NE(prefab, nullptr) << weapon->Id;
    // A template is only a recipe, so its projectile settings can be read only from an instance.
    // The instance is never launched, and the values are those the template gave it.
    engine::Object& made = engine::Instantiate(*prefab);
    const auto* projectile = made.Get<BaseProjectile>();
    ASSERT_NE(projectile, nullptr) << weapon->Id;
    EXPECT_TRUE(projectile->data.isFollowTarget) << weapon->Id;
    // Projectile percents are factors: 1 deals the damage as given.
    EXPECT_FLOAT_EQ(projectile->damePercent, 1) << weapon->Id;
    EXPECT_NE(projectile->data.hitFx, nullptr) << weapon->Id;
  }
  // Without a minimum, a catalogue that had lost its ranged weapons would pass with the projectile
  // checks never run.
  EXPECT_GE(ranged, 3);
}

// An enemy whose visual has no unit would follow the inventory and wear the player's items.
TEST_F(CombatShippedWeaponsTest, EnemiesKeepToTheirOwnLooksAndTheirKindsAttack) {
  struct Kind {
    std::string_view id;
    TeamId team;
    UnitAttackType attack;
  };
  // One melee hero, one melee enemy and one ranged enemy cover both sides of each comparison in
  // the loop.
  for (const Kind& kind : {Kind{scenes::battle::kHero, TeamId::Player, UnitAttackType::Melee},
                           Kind{scenes::battle::kEnemyMelee, TeamId::Enemy, UnitAttackType::Melee},
                           Kind{scenes::battle::kEnemyRange, TeamId::Enemy, UnitAttackType::Range}}) {
    engine::Object& made = engine::Instantiate(*engine::Templates::Find(kind.id));
    auto* unit = made.Get<BaseCharacter>();
    ASSERT_NE(unit, nullptr) << kind.id;
    EXPECT_EQ(unit->Team(), kind.team) << kind.id;
    // The visual must point at its own unit for an enemy and must not for the hero. Comparing two
    // truth values checks both directions in one line, so a hero tied to its unit fails as well.
    const bool dressedOnce = made.Get<UnitEquipVisual>()->character.Get() == unit;
    EXPECT_EQ(dressedOnce, kind.team == TeamId::Enemy) << kind.id;
    const UnitWeaponEquip* weapon = unit->WeaponEquip();
    ASSERT_NE(weapon, nullptr) << kind.id;
    EXPECT_EQ(weapon->CurrentWeaponEquipData()->UnitAttackType, kind.attack) << kind.id;
    // A projectile is present exactly when the unit attacks at range; a melee unit that holds one
    // fails too.
    EXPECT_EQ(weapon->CurrentProjectilePrefab() != nullptr, kind.attack == UnitAttackType::Range) << kind.id;
  }
}

}  // namespace
}  // namespace Games::tests
