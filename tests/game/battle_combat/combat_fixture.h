// The fixture of the combat tests: a world with the battle's holders, a combat-text controller with one plain
// text template per kind, and units made in code from a table of stats. Texts are read back from the
// effects holder, so a test sees exactly what a player would see float up.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/mono_singleton_session.h"
#include "game/battle/controller/battle_controller.h"
#include "game/battle/scene/battle_setup.h"
#include "game/battle/texts/damage_text_ctrl.h"
#include "game/battle/texts/damage_text_object.h"
#include "game/battle/units/enemy_character.h"
#include "game/battle/units/player_character.h"
#include "platform/base/random.h"
#include "platform/render/text/world_text.h"
#include "platform/scene/object.h"
#include "platform/scene/template.h"
#include "platform/scene/world.h"
#include "tests/core/core_test_fixture.h"

namespace Games::tests {

using Stats = std::map<CharacterStatType, float>;

// The defaulted equality compares kind and string, so a whole vector of texts can be checked in
// one EXPECT_EQ, order included.
struct ShownText {
  DamageTextType type;
  std::string value;
  bool operator==(const ShownText&) const = default;
};

// GoogleTest finds this by argument lookup and prints it when a check fails. The kind appears as
// its enum number, followed by the string.
inline void PrintTo(const ShownText& text, std::ostream* out) {
  *out << static_cast<int>(text.type) << ":" << text.value;
}

// Common base for the combat tests. SetUp prepares the holders and text templates, the static
// makers build units in the running world, and Texts and Hp read back what a hit did.
class CombatTest : public Korvex::Core::tests::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    Korvex::Core::MonoSingletonSession::BeginSession();
    // A fixed seed, set again for each test, makes the random draws repeatable whatever ran
    // before.
    engine::Random::Seed(7);
    BattleSetup* setup = BattleSetup::Instance();
    setup->VfxHolder = &engine::Object::Create("VfxHolder");
    setup->ProjectileHolder = &engine::Object::Create("ProjectileHolder");
    DamageTextCtrl* texts = DamageTextCtrl::Instance();
    // Emptied first, so that exactly one entry per kind remains whatever the list held.
    texts->damageTextTypeDatas.clear();
    for (DamageTextType type : {DamageTextType::NormalDamage, DamageTextType::CriticalDamage,
                                DamageTextType::BlockDamage, DamageTextType::Healing})
      texts->damageTextTypeDatas.push_back({type, &TextTemplate(type)});
  }

  static const engine::Template& TextTemplate(DamageTextType type) {
    // The kind's number keeps the template names apart. The builder captures the kind by value
    // because it may run after this function has returned.
    return engine::Templates::Register("CombatTest.Text." + std::to_string(static_cast<int>(type)),
                                       [type](engine::Object& root) {
                                         auto& text = root.Add<DamageTextObject>();
                                         text.damageTextType = type;
                                         text.valueText = &root.Add<engine::WorldText>();
                                       });
  }

  static std::vector<BaseStat> StatList(const Stats& stats) {
    std::vector<BaseStat> list;
    // Current and initial values start equal, so {Hp, 1000} means full health. A test that needs a
    // wounded unit lowers currentValue afterwards.
    for (const auto& [type, value] : stats) list.emplace_back(type, value, value);
    return list;
  }

  template <typename Unit>
  static Unit& MakeUnit(const Stats& stats, engine::Vec2 at = {0, 0}) {
    engine::Object& object = engine::Object::Create("Unit");
    auto& unit = object.Add<Unit>();
    // The side follows from the unit's type at compile time: an EnemyCharacter joins the enemies,
    // and any other type the player's team.
    unit.teamId = std::is_same_v<Unit, EnemyCharacter> ? TeamId::Enemy : TeamId::Player;
    object.GetTransform().SetPosition(at);
    unit.InitStat(StatList(stats));
    return unit;
  }
  static EnemyCharacter& Enemy(const Stats& stats, engine::Vec2 at = {0, 0}) {
    return MakeUnit<EnemyCharacter>(stats, at);
  }
  static PlayerCharacter& Hero(const Stats& stats, engine::Vec2 at = {0, 0}) {
    return MakeUnit<PlayerCharacter>(stats, at);
  }

  // The battle's list of living enemies, which area hits walk.
  static void SetEnemies(std::vector<BaseCharacter*> enemies) {
    // The result is dropped; the call only has the controller fetched before its static list is
    // replaced.
    BattleController::Instance();
    BattleController::EnemyUnits() = std::move(enemies);
  }

  static float Hp(const BaseCharacter& unit) { return unit.Stats().GetStatValue(CharacterStatType::Hp); }

  // The texts floating now, in the order they were shown.
  static std::vector<ShownText> Texts() {
    // A spent text is switched off and kept for reuse, so the active check below keeps old ones
    // out. Children without a DamageTextObject are passed over.
    std::vector<ShownText> shown;
    for (engine::Object* child : BattleSetup::Instance()->VfxHolder->Children())
      if (child->ActiveSelf())
        if (auto* text = child->Get<DamageTextObject>())
          shown.push_back({text->damageTextType, text->Value()});
    return shown;
  }

  // At the default step 60 frames make one second, so Frames(45) advances the world by 0.75 s.
  static void Frames(int count, float dt = 1 / 60.f) {
    for (int i = 0; i < count; ++i) engine::World::Tick(dt);
  }
};

}  // namespace Games::tests
