#include <array>
#include <string>

#include "game/battle/pets/pet_behaviour.h"
#include "tests/game/battle_pets/pet_fight_fixture.h"

namespace Games::tests {
namespace {

struct KindCase {
  std::string kind;
  int petId;
  // What each enemy lost and what the hero gained, seven seconds after one cast of a level-3 pet.
  std::array<float, 4> enemyLoss;
  float heroGain;
};

// The shooting kinds hit through the hero's attack rules, so the hero's sure double crit doubles them, the
// poison's ticks too; the single shots and the lightning beam deal plain damage and never crit. Numbers are
// the shipped tables' at level 3.
const KindCase kKinds[] = {
    {"NormalShot", 1, {240, 0, 0, 0}, 0},
    {"IceOrb two targets", 3, {192, 192, 0, 0}, 0},
    {"FireOrb three in range", 5, {360, 360, 360, 0}, 0},
    {"Poison hit and five ticks", 6, {288 + 5 * 48, 288 + 5 * 48, 288 + 5 * 48, 0}, 0},
    {"EmberFist", 4, {286, 0, 0, 0}, 0},
    {"FlameWing blast", 8, {466, 466, 0, 0}, 0},
    {"SnowFang", 10, {1824, 0, 0, 0}, 0},
    {"SparkMouse three ticks", 9, {3 * 195, 0, 0, 0}, 0},
    {"BloodBuff six percent", 7, {0, 0, 0, 0}, 0.06f * 100000},
    {"MagicWool", 2, {0, 0, 0, 0}, 180},
    {"LifeHorn five ticks", 11, {0, 0, 0, 0}, 5 * 954},
};

void PrintTo(const KindCase& kind, std::ostream* out) { *out << kind.kind; }

class PetKindTest : public PetFightTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(PetKindTest, OneCastDealsOrHealsItsKindsAmountOnRealUnits) {
  const KindCase& kind = GetParam();
  Equip(kind.petId, 3, 0);
  StartFight();
  PetCompanion* companion = Companion(kind.petId);
  ASSERT_NE(companion, nullptr);
  ASSERT_TRUE(Cast(*companion));
  Frames(7 * 60);
  for (size_t i = 0; i < enemies.size(); ++i)
    EXPECT_NEAR(kEnemyHp - Hp(*enemies[i]), kind.enemyLoss[i], 0.01f) << "enemy " << i;
  EXPECT_NEAR(Hp(*hero) - kHeroHp, kind.heroGain, 0.01f);
  // Every cast is over, its beam back in the pool.
  EXPECT_FALSE(companion->Behaviour()->IsSkillRunning());
  EXPECT_EQ(companion->Behaviour()->ActiveSkillVfx(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(ElevenKinds, PetKindTest, ::testing::ValuesIn(kKinds), [](const auto& info) {
  std::string name = info.param.kind;
  std::erase(name, ' ');
  return name;
});

TEST_F(PetFightTest, ABeamLastsTheCooldownLessTheIdleGapAtMost) {
  Equip(9, 1, 0);
  StartFight();
  const PetBehaviour* beam = Companion(9)->Behaviour();
  // The shipped spark mouse: cooldown 5, idle gap 0.5.
  EXPECT_FLOAT_EQ(beam->ResolveSkillDuration(2.5f), 2.5f);
  EXPECT_FLOAT_EQ(beam->ResolveSkillDuration(9), 4.5f);
  EXPECT_FLOAT_EQ(beam->ResolveSkillDuration(0), 4.5f);
}

TEST_F(PetFightTest, ANewCastStopsTheRunningBeamAndPutsItsEffectBack) {
  Equip(11, 1, 0);
  StartFight();
  PetCompanion& horn = *Companion(11);
  ASSERT_TRUE(Cast(horn));
  Frames(10);
  engine::Object* first = horn.Behaviour()->ActiveSkillVfx();
  ASSERT_NE(first, nullptr);
  const float healed = Hp(*hero);
  ASSERT_TRUE(Cast(horn));
  // One beam shows, and the new cast's first tick came at once.
  int beams = 0;
  for (engine::Object* child : BattleSetup::Instance()->VfxHolder->Children())
    if (child->ActiveSelf() && child->Name() == first->Name()) ++beams;
  EXPECT_EQ(beams, 1);
  EXPECT_GT(Hp(*hero), healed);
}

TEST_F(PetFightTest, TheLightningJumpsToTheNextEnemyWhenItsTargetDies) {
  Equip(9, 1, 0);
  StartFight();
  ASSERT_TRUE(Cast(*Companion(9)));
  enemies[0]->TakenDamage(kEnemyHp, nullptr);
  BattleController::EnemyUnits() = {enemies[1], enemies[2], enemies[3]};
  Frames(3 * 60);
  // 163 a tick at level 1: the first tick on the first enemy, the other two on the next nearest.
  EXPECT_FLOAT_EQ(kEnemyHp - Hp(*enemies[1]), 2 * 163);
  EXPECT_FLOAT_EQ(Hp(*enemies[2]), kEnemyHp);
}

}  // namespace
}  // namespace Games::tests
