// A small battlefield in a test world: a battle controller with its update manager, a recording battle mode,
// and units built the way the unit templates build them (agent, state machine with its four states, health
// bar, flash and effects).
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/mono_singleton_session.h"
#include "game/battle/controller/battle_controller.h"
#include "game/battle/controller/battle_flow_base.h"
#include "game/battle/feedback/get_damage_effect.h"
#include "game/battle/feedback/health_bar.h"
#include "game/battle/feedback/unit_vfx.h"
#include "game/battle/fsm/base_character_state_machine.h"
#include "game/battle/fsm/base_die_state.h"
#include "game/battle/fsm/base_idle_state.h"
#include "game/battle/fsm/base_move_state.h"
#include "game/battle/fsm/base_normal_attack_state.h"
#include "game/battle/fsm/character_state_update_manager.h"
#include "game/battle/units/enemy_character.h"
#include "game/battle/units/player_character.h"
#include "game/data/signals/game_signal.h"
#include "platform/navigation/follower_agent.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace Games::BattleCoreTest {

// Supplies the setup that battle tests share: a frame stepper, a stat list, a recording mode and a
// fixture that wires the controller and units by hand. BuildController has to run before a test
// uses controller, updateManager or flows. MakeUnit then returns a wired unit that has no stats
// until Spawn or OnCreate gives it some. What the controller asks of a mode lands in
// RecordingFlow's lists, and optional callbacks let a test act in the middle of such a call.
inline constexpr float kStep = 1 / 60.f;

// Runs whole ticks until the summed time reaches the span, so 0.01 still costs one full tick and 0
// costs none. The small slack absorbs rounding in the sum: 0.2 gives 12 ticks, not 13.
inline void Frames(float seconds) {
  for (float t = 0; t < seconds - 1e-6f; t += kStep) engine::World::Tick(kStep);
}

// An aggregate with defaults, so a test names just the stats it cares about, as in UnitStats{.hp =
// 100}.
struct UnitStats {
  float hp = 1000;
  float atk = 100;
  float meleeRange = 0.3f;
  float rangedRange = 4;
  float attackSpeed = 1;
  float moveSpeed = 2;
  float healthRegen = 0;

  // The same number fills both values of an entry, so hp 1000 becomes {Hp, 1000, 1000} and the
  // unit starts at full health.
  std::vector<BaseStat> List() const {
    return {{CharacterStatType::Hp, hp, hp},
            {CharacterStatType::Atk, atk, atk},
            {CharacterStatType::MeleeRange, meleeRange, meleeRange},
            {CharacterStatType::RangedRange, rangedRange, rangedRange},
            {CharacterStatType::AttackSpeed, attackSpeed, attackSpeed},
            {CharacterStatType::MoveSpeed, moveSpeed, moveSpeed},
            {CharacterStatType::HealthRegen, healthRegen, healthRegen}};
  }
};

// A battle mode that writes down what the controller asks of it.
class RecordingFlow : public BattleFlowBase {
 public:
  // BuildController sets this for each mode object, which lets one class stand in for three battle
  // types.
  BattleType type = BattleType::Camp;
  std::vector<std::string> calls;
  // Kept apart from calls, where the entry is a bare "EndFight" without its outcome.
  std::vector<LevelOutcome> endOutcomes;
  // Called from OnEndFight, inside the controller's resolving guard.
  std::function<void(LevelOutcome)> onEndFight;
  std::function<void()> onStartFight;
  std::function<void(BaseCharacter&)> onDead;

  BattleType Type() const override { return type; }
  bool IsSpawnEnemyAll() const override { return true; }
  // Logs before StartStage, so whatever the controller calls on this mode while the stage starts
  // is listed after the Enter entry.
  void Enter(int level, int wave) override {
    calls.push_back("Enter " + std::to_string(level) + "-" + std::to_string(wave));
    Controller()->StartStage(level, wave);
  }
  void Exit() override { calls.push_back("Exit"); }
  void OnStartBattle(int level, int wave) override {
    calls.push_back("StartBattle " + std::to_string(level) + "-" + std::to_string(wave));
  }
  void OnStartFight() override {
    calls.push_back("StartFight");
    if (onStartFight) onStartFight();
  }
  // Both records are made before the callback, because the callback may start the next fight and
  // add entries of its own.
  void OnEndFight(LevelOutcome outcome) override {
    calls.push_back("EndFight");
    endOutcomes.push_back(outcome);
    if (onEndFight) onEndFight(outcome);
  }
  // The name is read before onDead runs, since that callback may clear the stage and reuse the
  // same clone.
  void OnCharacterDead(BaseCharacter& character) override {
    calls.push_back("Dead " + character.Owner().Name());
    if (onDead) onDead(character);
  }
};

class BattleCoreFixture : public ::testing::Test {
 protected:
  // These pointers own nothing: the world holds the objects, and TearDown destroys them.
  BattleController* controller = nullptr;
  CharacterStateUpdateManager* updateManager = nullptr;
  std::map<BattleType, RecordingFlow*> flows;

  // A derived fixture that overrides this calls it first, as BattleUnitsTest does before
  // BuildController.
  void SetUp() override { Korvex::Core::MonoSingletonSession::BeginSession(); }
  void TearDown() override { engine::World::DestroyAll(); }

  // The controller with its three modes, all hidden until started.
  void BuildController() {
    engine::Object& root = engine::Object::Create("BattleController");
    engine::Object& driver = engine::Object::Create("CharacterStateUpdateManager", &root);
    updateManager = &driver.Add<CharacterStateUpdateManager>();
    updateManager->SetEnabled(false);
    controller = &root.Add<BattleController>();
    controller->characterStateUpdateManager = updateManager;
    for (BattleType type : {BattleType::Camp, BattleType::DungeonDragon, BattleType::DungeonZombie}) {
      engine::Object& mode = engine::Object::Create("Flow" + std::to_string(static_cast<int>(type)), &root);
      auto& flow = mode.Add<RecordingFlow>();
      flow.type = type;
      mode.SetActive(false);
      flows[type] = &flow;
      // The controller is given the mode's object, while flows keeps the component so that a test
      // can set callbacks on it.
      controller->battleFlows.emplace_back(&mode);
    }
  }

  // Without the move state, attack and idle still list Move as a next state.
  template <typename T>
  static T& MakeUnit(const std::string& name, TeamId team, engine::Vec3 position, bool withMoveState = true) {
    engine::Object& object = engine::Object::Create(name);
    object.GetTransform().SetPosition(position);
    auto& agent = object.Add<engine::FollowerAgent>();
    // Two such units touch at 0.5 + 0.5, and the skin of 0.05 makes 1.05, so the default melee
    // range of 0.3 does not decide their reach.
    agent.SetRadius(0.5f);
    auto& machine = object.Add<BaseCharacterStateMachine>();
    auto& die = object.Add<BaseDieState>();
    auto& attack = object.Add<BaseNormalAttackState>();
    // Die is in none of these lists, yet a killed unit still enters it.
    attack.canEnterToStates = {StateID::Move, StateID::Idle};
    if (withMoveState) {
      auto& move = object.Add<BaseMoveState>();
      move.canEnterToStates = {StateID::Attack, StateID::Idle};
    }
    auto& idle = object.Add<BaseIdleState>();
    idle.canEnterToStates = {StateID::Move, StateID::Attack};
    (void)die;
    engine::Object& visual = engine::Object::Create("visual", &object);
    auto& body = visual.Add<engine::SpriteRenderer>();
    engine::Object& barObject = engine::Object::Create("HealthBar", &object);
    auto& bar = barObject.Add<HealthBar>();
    bar.isShowText = true;
    bar.fillRenderer = &engine::Object::Create("fill", &barObject).Add<engine::SpriteRenderer>();
    bar.fillTransitionRenderer = &engine::Object::Create("trail", &barObject).Add<engine::SpriteRenderer>();
    auto& flash = object.Add<GetDamageEffect>();
    flash.renderer = {&body};
    auto& vfx = object.Add<UnitVfx>();
    // The unit comes after the parts it points to, and the pointers are set before any OnCreate
    // call.
    auto& unit = object.Add<T>();
    unit.teamId = team;
    unit.followerEntity = &agent;
    unit.fsm = &machine;
    unit.healthBar = &bar;
    unit.damageEffect = &flash;
    unit.unitVfx = &vfx;
    unit.visualTransform = &visual;
    return unit;
  }

  // Starts the unit and lists it with the controller as the spawners do.
  static void Spawn(BaseCharacter& unit, const UnitStats& stats) {
    // Stats come first, so a unit is listed only once it has them. Units that tests start with
    // OnCreate alone stay out of these lists.
    unit.OnCreate(stats.List());
    BattleController::Characters().push_back(&unit);
    if (unit.Team() == TeamId::Enemy)
      BattleController::EnemyUnits().push_back(&unit);
    else
      BattleController::PlayerUnits().push_back(&unit);
  }
};

}  // namespace Games::BattleCoreTest
