// The fixture of the pet tests: the shipped pet catalogue and templates, a hero and four enemies made in code
// that stand still (they fight and die, but nothing drives them), and a fight started the way the battle
// controller starts one, so the equipped pets come in through the real spawn. The hero starts at a tenth of
// its health and crits every hit for double damage; the enemies have plenty of health.
#pragma once

#include <vector>

#include <gtest/gtest.h>

#include "game/battle/controller/battle_controller.h"
#include "game/battle/fsm/base_character_state_machine.h"
#include "game/battle/fsm/base_die_state.h"
#include "game/battle/fsm/base_idle_state.h"
#include "game/battle/pets/pet_battle_flow.h"
#include "game/battle/pets/pet_companion.h"
#include "game/battle/scene/battle_setup.h"
#include "game/battle/skills/battle_skill_controller.h"
#include "game/battle/units/enemy_character.h"
#include "game/battle/units/player_character.h"
#include "game/data/pets/pet_controller.h"
#include "platform/base/random.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "scenes/battle/units/unit_templates.h"
#include "tests/game/data/table_fixture.h"

namespace Games::tests {

class PetFightTest : public ShippedContentTest {
 protected:
  static constexpr float kHeroMaxHp = 100000;
  static constexpr float kHeroHp = 10000;
  static constexpr float kEnemyHp = 100000;

  void SetUp() override {
    ShippedContentTest::SetUp();
    engine::Random::Seed(11);
    scenes::battle::RegisterUnitTemplates();
    BattleSetup* setup = BattleSetup::Instance();
    setup->VfxHolder = &engine::Object::Create("VfxHolder");
    setup->ProjectileHolder = &engine::Object::Create("ProjectileHolder");
    setup->PetHolder = &engine::Object::Create("PetHolder");
    BattleController::Instance();
    PetBattleFlow::Instance();
    hero = &Unit<PlayerCharacter>({{CharacterStatType::Hp, kHeroMaxHp},
                                   {CharacterStatType::CritChance, 200},
                                   {CharacterStatType::CritDamage, 50},
                                   {CharacterStatType::MoveSpeed, 2}},
                                  {0, -2});
    hero->TakenDamage(kHeroMaxHp - kHeroHp, nullptr);
    // The pet stands within one unit of the hero, so the nearest enemy is always the first, the second
    // is always nearer than the third, the second alone is inside the flame bomb's blast around the first,
    // and the fourth is out of every pet's cast range.
    for (engine::Vec2 at : {engine::Vec2{0, 0.5f}, {1.5f, 2}, {-2, 4}, {0, 12}})
      enemies.push_back(&Unit<EnemyCharacter>({{CharacterStatType::Hp, kEnemyHp}}, at));
  }

  template <typename U>
  static U& Unit(const std::vector<std::pair<CharacterStatType, float>>& stats, engine::Vec2 at) {
    engine::Object& object = engine::Object::Create("Unit");
    object.GetTransform().SetPosition(at);
    auto& unit = object.Add<U>();
    unit.teamId = std::is_same_v<U, EnemyCharacter> ? TeamId::Enemy : TeamId::Player;
    auto& machine = object.Add<BaseCharacterStateMachine>();
    unit.fsm = &machine;
    machine.heroStates = {&object.Add<BaseDieState>(), &object.Add<BaseIdleState>()};
    std::vector<BaseStat> list;
    for (auto [type, value] : stats) list.emplace_back(type, value, value);
    unit.InitStat(list);
    machine.OnCreate(unit, nullptr);
    machine.SetUpdateTick(true);
    return unit;
  }

  static PetInfoDataSave& Equip(int petId, int level, int slot) {
    PetInfoDataSave& save = PetController::Instance()->GetOrCreatePetSave(petId);
    save.Level = level;
    save.IsUnlocked = true;
    save.EquippedSlot = slot;
    return save;
  }

  // Begins a fight as the battle controller does; the pets come once its units are spawned, at the end of
  // the frame.
  void StartFight() {
    BattleController::SetStateBattleStatic(BattleState::StartBattle);
    BattleController::SetStateBattleStatic(BattleState::StartFight);
    BattleController::PlayerUnits() = {hero};
    BattleController::EnemyUnits() = enemies;
    Frames(1);
  }

  static PetCompanion* Companion(int petId) {
    for (const engine::Ref<PetCompanion>& companion : PetBattleFlow::Instance()->ActivePets())
      if (companion && companion->PetId() == petId) return companion.Get();
    return nullptr;
  }

  static std::vector<int> ActivePetIds() {
    std::vector<int> ids;
    for (const engine::Ref<PetCompanion>& companion : PetBattleFlow::Instance()->ActivePets())
      if (companion) ids.push_back(companion->PetId());
    return ids;
  }

  static int RegisteredPetSkills() {
    int count = 0;
    for (const IBattleSkill* skill : BattleSkillController::Instance()->RegisteredSkills())
      if (skill->SkillType() == BattleSkillType::Pet) ++count;
    return count;
  }

  // Casts the pet's skill through its battle skill, as auto-cast does once the cooldown is over.
  static bool Cast(PetCompanion& companion) {
    IBattleSkill* skill = companion.BattleSkill();
    if (!skill) return false;
    skill->Tick(skill->CooldownDuration());
    return skill->Cast();
  }

  static float Hp(const BaseCharacter& unit) { return unit.Stats().GetStatValue(CharacterStatType::Hp); }

  static void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::World::Tick(1 / 60.f);
  }

  PlayerCharacter* hero = nullptr;
  std::vector<BaseCharacter*> enemies;
};

}  // namespace Games::tests
