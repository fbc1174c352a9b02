/*
 * Checks the floating combat texts from the number's format to the end of the object's life. Most
 * tests spawn texts through the controller's static helpers and compare what the effects holder
 * then shows, while the last follows one returned object frame by frame.
 */
#include "game/battle/texts/damage_text_ctrl.h"
#include "tests/game/battle_combat/combat_fixture.h"

namespace Games::tests {
namespace {

using S = CharacterStatType;
using T = DamageTextType;

TEST_F(CombatTest, CombatTextNumbersRoundHalfToEvenInTheShortFormat) {
  // Rounding comes before the suffix is chosen: 999.5 becomes 1000 and so shows as 1.00K.
  EXPECT_EQ(DamageTextCtrl::FormatValue(999.5f), "1.00K");
  EXPECT_EQ(DamageTextCtrl::FormatValue(12.5f), "12");
  EXPECT_EQ(DamageTextCtrl::FormatValue(13.5f), "14");
  EXPECT_EQ(DamageTextCtrl::FormatValue(1234567), "1.23M");
}

TEST_F(CombatTest, CombatTextTheHeroHidesOnlyItsPlainDamageNumbers) {
  PlayerCharacter& hero = Hero({{S::Hp, 100}});
  EnemyCharacter& enemy = Enemy({{S::Hp, 100}});
  DamageTextCtrl::StaticSpawnDamageText({0, 0, 0}, 40, T::NormalDamage, &hero);
  DamageTextCtrl::StaticSpawnDamageText({0, 0, 0}, 80, T::CriticalDamage, &hero);
  DamageTextCtrl::SpawnBlockText({0, 0, 0}, &hero);
  DamageTextCtrl::SpawnHealthRegenText({0, 0, 0}, 150, &hero);
  // The same plain 40 that stayed hidden over the hero does show over an enemy, so the filter
  // looks at the unit and not only at the kind.
  DamageTextCtrl::StaticSpawnDamageText({0, 0, 0}, 40, T::NormalDamage, &enemy);
  EXPECT_EQ(Texts(), (std::vector<ShownText>{{T::CriticalDamage, "80"},
                                             {T::BlockDamage, "BLOCK"},
                                             {T::Healing, "+150"},
                                             {T::NormalDamage, "40"}}));
}

TEST_F(CombatTest, CombatTextAKindWithoutItsTemplateBorrowsTheNormalOne) {
  auto& datas = DamageTextCtrl::Instance()->damageTextTypeDatas;
  std::erase_if(datas, [](const auto& entry) { return entry.type == T::Healing; });
  DamageTextCtrl::SpawnLifeStealText({0, 0, 0}, 150);
  // The borrowed text is a normal one in full: its kind is NormalDamage and the healing plus sign
  // is gone.
  EXPECT_EQ(Texts(), (std::vector<ShownText>{{T::NormalDamage, "150"}}));
}

TEST_F(CombatTest, CombatTextRisesWaitsFallsAndGoesBackToThePoolAfterTwoSeconds) {
  DamageTextObject* text = DamageTextCtrl::Instance()->SpawnDamageText({2, 3, 0}, 7, T::NormalDamage);
  ASSERT_NE(text, nullptr);
  const engine::Vec3 start = text->GetTransform().Position();
  EXPECT_EQ(start.x, 2);
  // The start height may vary by up to one unit above the requested point, so later heights are
  // measured from the recorded start.
  EXPECT_GE(start.y, 3);
  EXPECT_LE(start.y, 4);
  Frames(45);
  EXPECT_GT(text->GetTransform().Position().y, start.y + 0.6f);
  EXPECT_GT(text->GetTransform().LocalScale().x, 1.3f);
  // 105 frames in all, or 1.75 s: still showing.
  Frames(60);
  EXPECT_TRUE(text->Owner().ActiveSelf());
  // 135 frames in all, or 2.25 s: past the two seconds, so the object is switched off.
  Frames(30);
  EXPECT_FALSE(text->Owner().ActiveSelf());
  // The next text reuses the clone.
  EXPECT_EQ(DamageTextCtrl::Instance()->SpawnDamageText({0, 0, 0}, 7, T::NormalDamage), text);
}

}  // namespace
}  // namespace Games::tests
