#include <string>
#include <vector>

#include "core/kx_pool.h"
#include "game/battle/fsm/wandering_move_state.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_grid.h"
#include "tests/game/battle_core/battle_core_fixture.h"

namespace Games::BattleCoreTest {
namespace {

using engine::Vec3;

// A state whose answers the test sets, and which writes down its steps.
class ScriptedState : public BaseState {
 public:
  bool canEnter = false;
  std::vector<std::string>* log = nullptr;
  bool CanEnterState() const override { return canEnter; }
  void OnEnterState() override { Write("enter"); }
  void OnExitState() override { Write("exit"); }
  void OnDefaultState() override { Write("default"); }
  void Tick() override { Write("tick"); }

 private:
  void Write(const char* step) {
    if (log) log->push_back(std::string(step) + " " + std::to_string(static_cast<int>(stateId)));
  }
};

class UnitStateMachineTest : public BattleCoreFixture {
 protected:
  std::vector<std::string> log;
  BaseCharacterStateMachine* machine = nullptr;
  std::map<StateID, ScriptedState*> states;

  // A unit with four scripted states, listed in ascending ID order so that the sort has work to do.
  EnemyCharacter& ScriptedUnit() {
    engine::Object& object = engine::Object::Create("Scripted");
    machine = &object.Add<BaseCharacterStateMachine>();
    for (StateID id : {StateID::Die, StateID::Attack, StateID::Move, StateID::Idle}) {
      auto& state = object.Add<ScriptedState>();
      state.stateId = id;
      state.log = &log;
      state.canEnterToStates = {StateID::Attack, StateID::Move, StateID::Idle};
      states[id] = &state;
    }
    states[StateID::Idle]->canEnter = true;
    auto& unit = object.Add<EnemyCharacter>();
    unit.fsm = machine;
    unit.OnCreate(UnitStats{}.List());
    log.clear();
    return unit;
  }
};

// Every state ticks each frame, highest priority first, and only the first that may enter is entered.
TEST_F(UnitStateMachineTest, StatesTickInPriorityOrderAndTheHighestEnterableWins) {
  ScriptedUnit();
  states[StateID::Move]->canEnter = true;
  states[StateID::Attack]->canEnter = true;
  machine->Tick();
  EXPECT_EQ(log, (std::vector<std::string>{"tick 0", "tick 1", "default 3", "exit 3", "enter 1", "tick 2",
                                           "tick 3"}));
  EXPECT_EQ(machine->CurrentState()->GetStateID(), StateID::Attack);
  EXPECT_EQ(machine->PreviousState()->GetStateID(), StateID::Idle);
}

// A current state that will not exit holds the unit; the state that could enter is remembered and gets in
// on a later frame once the current state lets go. A state that is not listed never enters.
TEST_F(UnitStateMachineTest, AStateThatWillNotExitHoldsTheUnitAndTheNextIsRemembered) {
  ScriptedUnit();
  states[StateID::Attack]->canEnter = true;
  machine->Tick();
  ASSERT_EQ(machine->CurrentState(), states[StateID::Attack]);
  states[StateID::Attack]->canEnter = false;
  states[StateID::Idle]->canEnter = false;
  states[StateID::Attack]->IsCanExitState = false;
  states[StateID::Move]->canEnter = true;
  machine->Tick();
  EXPECT_EQ(machine->CurrentState(), states[StateID::Attack]);
  EXPECT_EQ(machine->NextState(), states[StateID::Move]);
  EXPECT_FALSE(machine->IsCanSetStates({StateID::Move}));
  states[StateID::Attack]->IsCanExitState = true;
  machine->Tick();
  EXPECT_EQ(machine->CurrentState(), states[StateID::Move]);
  EXPECT_EQ(machine->NextState(), nullptr);

  states[StateID::Move]->canEnterToStates = {StateID::Idle};
  states[StateID::Attack]->canEnter = true;
  machine->Tick();
  EXPECT_EQ(machine->CurrentState(), states[StateID::Move]) << "Attack is not in Move's list";
}

// Refreshing the animator state runs the current state's leave and enter steps once; forcing needs no
// test; a unit whose update flag is off does not tick.
TEST_F(UnitStateMachineTest, RefreshRerunsTheCurrentStateAndAnIdleFlagStopsTicks) {
  ScriptedUnit();
  states[StateID::Move]->canEnter = true;
  machine->Tick();
  log.clear();
  machine->RefreshAnimatorState();
  EXPECT_EQ(log, (std::vector<std::string>{"default 2", "exit 2", "enter 2"}));
  log.clear();
  machine->ForceSetState(StateID::Die);
  EXPECT_EQ(machine->CurrentState(), states[StateID::Die]);
  machine->SetUpdateTick(false);
  log.clear();
  machine->Tick();
  EXPECT_TRUE(log.empty());
  EXPECT_THROW(
      {
        engine::Object& twin = engine::Object::Create("Twin");
        auto& twins = twin.Add<BaseCharacterStateMachine>();
        twin.Add<ScriptedState>().stateId = StateID::Idle;
        twin.Add<ScriptedState>().stateId = StateID::Idle;
        twins.StateDic();
      },
      std::invalid_argument);
}

// Each state sets the animator's three flags when it runs: walking plays under the idle flag.
TEST_F(UnitStateMachineTest, EachStateSetsTheAnimatorFlags) {
  auto& unit = MakeUnit<EnemyCharacter>("Animated", TeamId::Enemy, Vec3(0, 0, 0));
  auto controllerAsset = std::make_shared<engine::AnimatorController>("Unit");
  controllerAsset->AddBool("IsIdle").AddBool("IsAttacking").AddBool("IsDying");
  auto& animator = unit.VisualTransform()->Add<engine::Animator>();
  animator.SetController(controllerAsset);
  unit.OnCreate(UnitStats{}.List());
  for (StateID id : {StateID::Idle, StateID::Move, StateID::Attack, StateID::Die}) {
    unit.Fsm()->GetState(id).SetAnimator(&animator);
    unit.Fsm()->ForceSetState(id);
    EXPECT_EQ(animator.GetBool("IsIdle"), id == StateID::Idle || id == StateID::Move) << static_cast<int>(id);
    EXPECT_EQ(animator.GetBool("IsAttacking"), id == StateID::Attack) << static_cast<int>(id);
    EXPECT_EQ(animator.GetBool("IsDying"), id == StateID::Die) << static_cast<int>(id);
  }
}

// The interval between attacks is 1 / AttackSpeed clamped to 0.1..10 s of engine time.
TEST_F(UnitStateMachineTest, TheAttackIntervalFollowsTheAttackSpeedWithinItsBounds) {
  struct Case {
    float speed, interval;
  };
  for (Case c : {Case{2, 0.5f}, Case{0, 10}, Case{0.05f, 10}, Case{50, 0.1f}, Case{1, 1}}) {
    auto& unit = MakeUnit<EnemyCharacter>("Attacker", TeamId::Enemy, Vec3(0, 0, 0));
    unit.OnCreate(UnitStats{.attackSpeed = c.speed}.List());
    EXPECT_FLOAT_EQ(unit.Owner().Get<BaseNormalAttackState>()->TimeBetweenAttack(), c.interval) << c.speed;
    unit.Owner().Destroy();
  }
}

// A whole melee exchange through the update manager: the hero walks to its target, attacks when in range
// and the interval has run out, the strike event deals the damage, the end event lets it go, and the next
// attack waits for the interval. A target within 0.3 does not turn the attacker.
TEST_F(UnitStateMachineTest, AMeleeHeroWalksUpStrikesOnTheEventAndWaitsForTheInterval) {
  BuildController();
  controller->StartFlow(BattleType::Camp, 0, 0);
  auto& hero = MakeUnit<PlayerCharacter>("Hero", TeamId::Player, Vec3(0, 0, 0));
  auto& enemy = MakeUnit<EnemyCharacter>("Enemy", TeamId::Enemy, Vec3(0, 4, 0));
  Spawn(hero, UnitStats{.atk = 100, .attackSpeed = 2, .moveSpeed = 4});
  Spawn(enemy, UnitStats{.hp = 1000, .moveSpeed = 0});
  auto* attack = hero.Owner().Get<BaseNormalAttackState>();

  Frames(0.3f);
  EXPECT_EQ(hero.Target(), &enemy) << "the target refresh picked the only enemy";
  EXPECT_EQ(hero.Fsm()->CurrentState()->GetStateID(), StateID::Move);
  Frames(1.0f);
  ASSERT_EQ(hero.Fsm()->CurrentState()->GetStateID(), StateID::Attack);
  EXPECT_LE(glm::length(engine::Vec2(hero.Position()) - engine::Vec2(enemy.Position())), 1.1f);
  EXPECT_NEAR(hero.VisualTransform()->GetTransform().LocalRotation(), 0, 1) << "facing up toward the enemy";
  EXPECT_FLOAT_EQ(enemy.Stats().GetStatValue(CharacterStatType::Hp), 1000) << "no damage before the strike";

  attack->OnAttackAnimationHit();
  EXPECT_FLOAT_EQ(enemy.Stats().GetStatValue(CharacterStatType::Hp), 900);
  attack->OnAttackAnimationCompleted();
  EXPECT_EQ(hero.Fsm()->CurrentState()->GetStateID(), StateID::Idle);
  Frames(0.25f);
  EXPECT_EQ(hero.Fsm()->CurrentState()->GetStateID(), StateID::Idle) << "the interval of 0.5 s runs";
  Frames(0.3f);
  EXPECT_EQ(hero.Fsm()->CurrentState()->GetStateID(), StateID::Attack);

  // The target moves onto the attacker: too close to turn toward.
  float facing = hero.VisualTransform()->GetTransform().LocalRotation();
  enemy.Owner().GetTransform().SetPosition(hero.Position() + Vec3(0.2f, 0.1f, 0));
  attack->LookAt(true);
  EXPECT_FLOAT_EQ(hero.VisualTransform()->GetTransform().LocalRotation(), facing);
}

// When the approach point lies in an obstacle and the nearest point the walk can reach is out of reach of
// the target, the unit walks to the target itself instead of standing there for good.
TEST_F(UnitStateMachineTest, AChaserWhoseApproachPointIsBlockedWalksToTheTargetItself) {
  BuildController();
  auto& grid = engine::Object::Create("Grid").Add<engine::NavGrid>();
  grid.SetArea({-6, -6, 12, 12}, 0.25f);
  // A wall right beside the target, between it and the hero, reaching far up and down.
  grid.AddRect({0.6f, -4, 0.7f, 8});
  controller->StartFlow(BattleType::Camp, 0, 0);
  auto& hero = MakeUnit<PlayerCharacter>("Hero", TeamId::Player, Vec3(3, 0, 0));
  auto& enemy = MakeUnit<EnemyCharacter>("Enemy", TeamId::Enemy, Vec3(0, 0, 0));
  Spawn(hero, UnitStats{.moveSpeed = 4});
  Spawn(enemy, UnitStats{.moveSpeed = 0});
  Frames(12);
  EXPECT_TRUE(hero.IsEnoughRangeToAttack()) << "the hero went round the wall; it stands at ("
                                            << hero.Position().x << ", " << hero.Position().y << ")";
  EXPECT_EQ(hero.Fsm()->CurrentState()->GetStateID(), StateID::Attack) << "and attacks";
}

// A ranged unit whose weapon has no projectile fires nothing; when the target died during the swing, the
// strike deals nothing and the end event sends the unit on.
TEST_F(UnitStateMachineTest, AStrikeWithoutProjectileOrLivingTargetDealsNothing) {
  BuildController();
  controller->StartFlow(BattleType::Camp, 0, 0);
  auto& archer = MakeUnit<PlayerCharacter>("Archer", TeamId::Player, Vec3(0, 0, 0));
  auto& enemy = MakeUnit<EnemyCharacter>("Enemy", TeamId::Enemy, Vec3(0, 2, 0));
  Spawn(archer, UnitStats{});
  Spawn(enemy, UnitStats{});
  archer.SetAttackType(UnitAttackType::Range);
  archer.SetTarget(&enemy);
  auto* attack = archer.Owner().Get<BaseNormalAttackState>();
  attack->MakeDamage();
  EXPECT_FLOAT_EQ(enemy.Stats().GetStatValue(CharacterStatType::Hp), 1000);

  archer.SetAttackType(UnitAttackType::Melee);
  enemy.Owner().GetTransform().SetPosition(Vec3(0, 0.9f, 0));
  archer.Fsm()->ForceSetState(StateID::Attack);
  enemy.TakenDamage(5000, nullptr);
  attack->OnAttackAnimationHit();
  attack->OnAttackAnimationCompleted();
  EXPECT_EQ(archer.Fsm()->CurrentState()->GetStateID(), StateID::Idle);
}

// A wanderer with no radius walks back to its origin whenever it has no path, and once it has noticed the
// hero (within the hero's ranged range plus 1) it keeps chasing even when the hero walks away.
TEST_F(UnitStateMachineTest, AWandererReturnsToItsOriginAndOnceItNoticesTheHeroItChases) {
  BuildController();
  controller->StartFlow(BattleType::Camp, 0, 0);
  auto& hero = MakeUnit<PlayerCharacter>("Hero", TeamId::Player, Vec3(0, 0, 0));
  auto& enemy = MakeUnit<EnemyCharacter>("Wanderer", TeamId::Enemy, Vec3(0, 10, 0), false);
  auto& wander = enemy.Owner().Add<WanderingMoveState>();
  wander.canEnterToStates = {StateID::Attack, StateID::Idle};
  wander.wanderRadius = 0;
  wander.waitTimeRange = {0.1f, 0.1f};
  Spawn(hero, UnitStats{.rangedRange = 4, .moveSpeed = 0});
  Spawn(enemy, UnitStats{.moveSpeed = 2});
  Frames(0.3f);
  ASSERT_EQ(enemy.Fsm()->CurrentState(), &wander);
  EXPECT_FALSE(wander.ShouldStopWandering());
  EXPECT_EQ(wander.WanderOrigin(), Vec3(0, 10, 0));
  enemy.WarpTo(Vec3(3, 9, 0));
  Frames(2.0f);
  EXPECT_NEAR(enemy.Position().x, 0, 0.05f) << "back at its origin";
  EXPECT_NEAR(enemy.Position().y, 10, 0.05f);

  enemy.WarpTo(Vec3(0, 4.5f, 0));
  Frames(0.1f);
  EXPECT_TRUE(wander.ShouldStopWandering());
  hero.Owner().GetTransform().SetPosition(Vec3(0, -6, 0));
  Frames(0.5f);
  EXPECT_LT(enemy.Position().y, 4.3f) << "it follows the hero out of the detect radius";
}

}  // namespace
}  // namespace Games::BattleCoreTest
