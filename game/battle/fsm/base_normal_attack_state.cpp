/*
 * Runs one attack from entry to the end of its clip and keeps the interval that makes the next one
 * wait. Entry stops the unit, turns it to the target and closes the exit; the strike event
 * restarts the interval and deals melee damage or launches a projectile; the completion event
 * opens the exit and asks the machine for Move, else forces Idle. _isCanEnter and _timeCount carry
 * the interval across entries, and Tick counts it down.
 */
#include "game/battle/fsm/base_normal_attack_state.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "core/kx_pool.h"
#include "game/battle/damage/battle_utils.h"
#include "game/battle/equipment/unit_weapon_equip.h"
#include "game/battle/fsm/base_character_state_machine.h"
#include "game/battle/fsm/base_move_state.h"
#include "game/battle/fsm/unit_anim_params.h"
#include "game/battle/projectiles/base_projectile.h"
#include "game/battle/scene/battle_setup.h"
#include "game/battle/units/base_character.h"
#include "platform/animation/tweens.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"

namespace Games {

// Speed 2 gives 0.5 seconds, and speed 20 gives 0.05, raised to 0.1. The floor of 0.1 on speed
// avoids a division by zero, so a missing unit or zero speed gives 10 seconds.
float BaseNormalAttackState::TimeBetweenAttack() const {
  BaseCharacter* unit = MyCharacter();
  float speed = unit ? unit->Stats().GetStatValue(CharacterStatType::AttackSpeed) : 0;
  return std::clamp(1.0f / std::max(speed, 0.1f), 0.1f, 10.0f);
}

bool BaseNormalAttackState::HasTargetInRange() const {
  BaseCharacter* unit = MyCharacter();
  return unit && unit->HasLivingTarget() && unit->IsEnoughRangeToAttack();
}

bool BaseNormalAttackState::CanEnterState() const {
  BaseCharacter* unit = MyCharacter();
  return _isCanEnter && unit && !unit->IsDie() && HasTargetInRange();
}

void BaseNormalAttackState::Tick() {
  // Once ready, the count holds until an attack clears the flag. It starts at 0, so the first tick
  // makes a fresh state ready. Unlike the base Tick this one does not refresh the target; the
  // strike event does.
  if (_isCanEnter) return;
  _timeCount -= engine::Time::DeltaTime();
  if (_timeCount <= 0) {
    _isCanEnter = true;
    _timeCount = TimeBetweenAttack();
  }
}

void BaseNormalAttackState::OnEnterState() {
  IsCanExitState = false;
  _isCanEnter = false;
  _timeCount = TimeBetweenAttack();
  if (BaseCharacter* unit = MyCharacter()) unit->ResetMovement();
  LookAt(false);
  SetAnimatorFlags(false, true, false);
  BaseState::OnEnterState();
}

void BaseNormalAttackState::OnDefaultState() {
  SetAnimatorBool(UnitAnimParams::IsAttacking, false);
  IsCanExitState = true;
}

void BaseNormalAttackState::OnExitState() {
  SetAnimatorBool(UnitAnimParams::IsAttacking, false);
  IsCanExitState = true;
  // A turn still running would otherwise go on writing the rotation under the next state.
  _lookTween.Kill();
  if (OnComplete) OnComplete(*this);
}

void BaseNormalAttackState::OnAttackAnimationHit() {
  UpdateTargetIfNeeded();
  if (!HasTargetInRange()) return;
  NormalAttack();
  UpdateTargetIfNeeded();
}

void BaseNormalAttackState::NormalAttack() {
  // The interval counts again from the strike, not from entry: with a 1 second interval and a
  // strike 0.3 seconds in, the next attack is ready 1.3 seconds after entry.
  _timeCount = TimeBetweenAttack();
  _isCanEnter = false;
  if (HasTargetInRange()) MakeDamage();
}

void BaseNormalAttackState::MakeDamage() {
  BaseCharacter* unit = MyCharacter();
  if (!unit || !unit->HasLivingTarget()) return;
  BaseCharacter* target = unit->Target();
  if (unit->AttackType() == UnitAttackType::Range) {
    Korvex::Core::AudioManager::PlayAudio("SFX_AttackRange", true);
    UnitWeaponEquip* weapon = unit->WeaponEquip();
    const engine::Template* prefab = weapon ? weapon->CurrentProjectilePrefab() : nullptr;
    // A weapon without a projectile fires nothing.
    if (!prefab) return;
    BattleSetup* setup = BattleSetup::Existing();
    engine::Object* holder = setup ? setup->ProjectileHolder.Get() : nullptr;
    BaseProjectile* projectile = Korvex::Core::KXPool::Spawn<BaseProjectile>(prefab, holder);
    if (!projectile) return;
    projectile->Init(unit)
        .SetTargetCharacter(target)
        .SetInitPosition(unit->PosByBullets().Position())
        .SetDmg(unit->Stats().GetStatValue(CharacterStatType::Atk));
    projectile->Launch();
    return;
  }
  Korvex::Core::AudioManager::PlayAudio("SFX_AttackMelee", true);
  BattleUtils::MakeDamageByUnit(unit, target, 1);
}

void BaseNormalAttackState::OnAttackAnimationCompleted() {
  SetAnimatorBool(UnitAnimParams::IsAttacking, false);
  // The exit must open before TrySetState, because the machine refuses a change while the current
  // state is unwilling to leave.
  IsCanExitState = true;
  BaseCharacter* unit = MyCharacter();
  BaseCharacterStateMachine* machine = unit ? unit->Fsm() : nullptr;
  if (!machine) return;
  if (!machine->TrySetState(StateID::Move)) machine->ForceSetState(StateID::Idle);
}

void BaseNormalAttackState::LookAt(bool instant) {
  BaseCharacter* unit = MyCharacter();
  if (!unit) return;
  engine::Object* visual = unit->VisualTransform();
  if (!visual || !unit->HasLivingTarget()) return;
  engine::Vec2 direction = engine::Vec2(unit->Target()->Position()) - engine::Vec2(unit->Position());
  // Closer than about 0.32 units (the square root of 0.1) the direction is too short to give a
  // steady angle, so the heading is kept.
  if (glm::dot(direction, direction) < 0.1f) return;
  float angle = BaseMoveState::AngleFromUp(direction);
  _lookTween.Kill();
  if (instant) {
    visual->GetTransform().SetLocalRotation(angle);
    return;
  }
  _lookTween =
      engine::Tweens::RotateLocal(visual->GetTransform(), angle, LookDuration, engine::RotateMode::Shortest)
          .SetEase(engine::Ease::Linear);
}

}  // namespace Games
