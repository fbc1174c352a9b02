/*
 * Runs one fighter's life from OnCreate to its return to the pool. Damage lowers the Hp stat until
 * Die announces the death, puts the state machine into its die state and schedules OnDisappear.
 * OnDisappear and a despawn started elsewhere meet in EndLife, where _hasDisappeared makes the
 * cleanup run once. In between, the range and movement methods combine the stats, the target and
 * the follower agent. Most helpers are references that may be empty, and their step is then
 * skipped.
 */
#include "game/battle/units/base_character.h"

#include <algorithm>
#include <cmath>

#include "core/coroutine_extension.h"
#include "core/kx_pool.h"
#include "core/time_manager.h"
#include "game/battle/battle_state.h"
#include "game/battle/controller/battle_controller.h"
#include "game/battle/equipment/unit_weapon_equip.h"
#include "game/battle/feedback/follower_destination_target.h"
#include "game/battle/feedback/get_damage_effect.h"
#include "game/battle/feedback/health_bar.h"
#include "game/battle/feedback/unit_vfx.h"
#include "game/battle/fsm/base_character_state_machine.h"
#include "game/battle/fsm/character_state_update_manager.h"
#include "game/data/signals/game_signal.h"
#include "platform/navigation/follower_agent.h"
#include "platform/navigation/nav_grid.h"
#include "platform/scene/object.h"

namespace Games {

namespace {

BattleController* LiveController() { return BattleController::Existing(); }

}  // namespace

engine::Animator* BaseCharacter::UnitAnimator() const {
  UnitWeaponEquip* equip = unitWeaponEquip.Get();
  return equip ? equip->Animator() : nullptr;
}

// The flag records that a target was set and is not cleared when that unit's life ends.
// IsHasTarget can therefore be true while Target returns null; use HasLivingTarget before acting
// on the target.
void BaseCharacter::SetTarget(BaseCharacter* target) {
  _target = target;
  _isHasTarget = target != nullptr;
}

bool BaseCharacter::HasLivingTarget() const {
  BaseCharacter* target = _target.Get();
  return _isHasTarget && target && !target->IsDie();
}

engine::Transform& BaseCharacter::PointOr(const engine::Ref<engine::Object>& point) const {
  engine::Object* object = point.Get();
  return object ? object->GetTransform() : Owner().GetTransform();
}

engine::Transform& BaseCharacter::MyTransform() const { return Owner().GetTransform(); }
engine::Transform& BaseCharacter::PosByBullets() const { return PointOr(posByBullets); }
engine::Transform& BaseCharacter::PosByHits() const { return PointOr(posByHits); }

engine::Vec3 BaseCharacter::Position() const { return Owner().GetTransform().Position(); }

bool BaseCharacter::IsCanBattle() const {
  BaseCharacterStateMachine* machine = fsm.Get();
  return machine && machine->IsUpdateTick();
}

float BaseCharacter::GetMovementSpeed() const {
  return _stats.GetStatValue(CharacterStatType::MoveSpeed) * Korvex::Core::TimeManager::GameSpeed();
}

float BaseCharacter::GetAttackSpeed() const { return _stats.GetStatValue(CharacterStatType::AttackSpeed); }

// The agent keeps the speed it was given, so a change of MoveSpeed or of the game speed reaches it
// only when this is called again. A MoveSpeed of 3 at game speed 2 sets 6.
void BaseCharacter::SetupSpeed() {
  if (engine::FollowerAgent* agent = followerEntity.Get()) agent->SetMaxSpeed(GetMovementSpeed());
}

bool BaseCharacter::IsDie() const { return _stats.GetStatValue(CharacterStatType::Hp) <= 0; }

bool BaseCharacter::IsNeedMoveToPosition() const { return HasLivingTarget() && !IsEnoughRangeToAttack(); }

float BaseCharacter::GetRange() const {
  CharacterStatType range =
      _attackType == UnitAttackType::Range ? CharacterStatType::RangedRange : CharacterStatType::MeleeRange;
  return _stats.GetStatValue(range) * baseScale;
}

float BaseCharacter::GetAgentRadius() const {
  engine::FollowerAgent* agent = followerEntity.Get();
  return agent ? agent->Radius() : 0;
}

float BaseCharacter::GetStopDistance() const {
  engine::FollowerAgent* agent = followerEntity.Get();
  return agent ? agent->StopDistance() : 0;
}

float BaseCharacter::GetRadiusFloor(const BaseCharacter* target) const {
  return (target ? target->GetAgentRadius() : 0) + GetAgentRadius() + AttackApproachSkin;
}

// The floor wins over a short range. With a range of 0.5 and a floor of 0.95 the result is 0.95;
// otherwise two units whose bodies already touch could still count as out of range.
float BaseCharacter::GetAttackApproachDistance(const BaseCharacter* target) const {
  if (!target) return GetRange();
  return std::max(GetRange(), GetRadiusFloor(target));
}

bool BaseCharacter::IsEnoughRangeToAttack() const {
  if (!HasLivingTarget()) return false;
  BaseCharacter* target = _target.Get();
  engine::Vec2 offset = engine::Vec2(Position()) - engine::Vec2(target->Position());
  // Only x and y count. The stop distance is added because the agent may halt that far from its
  // destination: with an approach distance of 0.95 and a stop distance of 0.1, the unit may attack
  // from 1.05.
  return glm::length(offset) <= GetAttackApproachDistance(target) + GetStopDistance();
}

engine::Vec3 BaseCharacter::GetAttackApproachDestination() const {
  BaseCharacter* target = _target.Get();
  if (!target) return Position();
  engine::Vec3 targetPosition = target->Position();
  engine::Vec2 direction = engine::Vec2(Position()) - engine::Vec2(targetPosition);
  // Normalizing a zero vector would give no usable direction, so units closer than about 0.01
  // approach from straight up the y axis.
  if (glm::dot(direction, direction) > 0.0001f)
    direction = glm::normalize(direction);
  else
    direction = {0, 1};
  // An approach distance of 0.95 and a stop distance of 0.1 aim at 0.85 from the target. The clamp
  // at 0 keeps a large stop distance from moving the point past the target to its far side.
  float distance = std::max(GetAttackApproachDistance(target) - GetStopDistance(), 0.0f);
  engine::Vec3 approach{targetPosition.x + direction.x * distance, targetPosition.y + direction.y * distance,
                        targetPosition.z};
  // Behind an obstacle the approach point is blocked and its nearest free point may lie out of range on this
  // side: walking round to the target itself ends in range, where the move state stops.
  if (engine::NavGrid* grid = engine::NavGrid::Active(); grid && !grid->IsWalkable(engine::Vec2(approach)))
    return targetPosition;
  return approach;
}

bool BaseCharacter::HasReachedDestination() const {
  engine::FollowerAgent* agent = followerEntity.Get();
  return agent && agent->ReachedDestination();
}

bool BaseCharacter::HasActivePath() const {
  engine::FollowerAgent* agent = followerEntity.Get();
  return agent && agent->HasPath();
}

void BaseCharacter::SetDestination(engine::Vec3 position) {
  // Looked up or added on first use and then kept, so a template may leave the reference empty.
  if (!destinationTarget) destinationTarget = &FollowerDestinationTarget::GetOrAdd(Owner());
  destinationTarget->SetDestination(position);
}

void BaseCharacter::ResetMovement() {
  if (!destinationTarget) destinationTarget = &FollowerDestinationTarget::GetOrAdd(Owner());
  destinationTarget->ClearDestination();
}

void BaseCharacter::WarpTo(engine::Vec3 position) {
  if (engine::FollowerAgent* agent = followerEntity.Get()) {
    agent->Teleport(position);
  } else {
    Owner().GetTransform().SetPosition(position);
  }
  // The old destination is dropped in both cases, or the unit would set off from its new place
  // toward the old goal.
  ResetMovement();
}

void BaseCharacter::OnCreate(const std::vector<BaseStat>& stats) {
  // Raised first, so references taken in an earlier life are already stale while the new one is
  // set up. Clearing the two flags below is what lets Die and EndLife work again on a reused
  // clone.
  ++_lifeNumber;
  _hasDispatchedDeath = false;
  _hasDisappeared = false;
  InitStat(stats);
  if (BaseCharacterStateMachine* machine = fsm.Get()) {
    machine->OnCreate(*this, UnitAnimator());
    machine->OnActiveUpdateTick();
  }
  SetTarget(nullptr);
  // Registered last, when the stats, the state machine and the empty target are in place.
  if (BattleController* controller = LiveController())
    if (CharacterStateUpdateManager* manager = controller->UpdateManager()) manager->RegisterCharacter(this);
}

void BaseCharacter::InitStat(const std::vector<BaseStat>& stats) {
  _stats.Init(stats);
  BaseStat* hp = nullptr;
  if (HealthBar* bar = healthBar.Get(); bar && _stats.TryGetStat(CharacterStatType::Hp, hp))
    bar->Init(*hp, true);
}

// Outside the StartFight state the present target is kept; UpdateTargetImmediate chooses again in
// any state and clears the target when there is no controller.
void BaseCharacter::UpdateTargetIfNeeded() {
  if (BattleController::StateBattle() == BattleState::StartFight) UpdateTargetImmediate();
}

void BaseCharacter::UpdateTargetImmediate() {
  BattleController* controller = LiveController();
  SetTarget(controller ? controller->GetTargetFor(this) : nullptr);
}

void BaseCharacter::TakenDamage(float damage, BaseCharacter*) {
  if (IsDie()) return;
  BaseStat* hp = nullptr;
  if (!_stats.TryGetStat(CharacterStatType::Hp, hp)) return;
  // Written through the pointer into the unit's own stat, which is what IsDie reads afterwards.
  // With 10 health, a hit of 25 leaves -15; the bar is updated with that value, and Die then sets
  // the stat to 0.
  hp->currentValue -= damage;
  if (GetDamageEffect* effect = damageEffect.Get()) effect->ActiveFadeMeshEffect();
  if (HealthBar* bar = healthBar.Get()) bar->UpdateHealthBar(*hp);
  if (IsDie()) Die();
}

void BaseCharacter::ApplyHeal(float amount) {
  if (amount <= 0 || IsDie()) return;
  BaseStat* hp = nullptr;
  if (!_stats.TryGetStat(CharacterStatType::Hp, hp)) return;
  // The change goes through the stats, which apply the cap; the pointer serves to check that the
  // stat exists and to refresh the bar.
  _stats.AddCurrentValue(CharacterStatType::Hp, amount);
  if (HealthBar* bar = healthBar.Get()) bar->UpdateHealthBar(*hp);
}

void BaseCharacter::Die() {
  if (_hasDispatchedDeath) return;
  // Set before anything else, so a listener that calls Die again during the announcement returns
  // at once.
  _hasDispatchedDeath = true;
  ResetMovement();
  if (UnitVfx* vfx = unitVfx.Get()) vfx->Clean();
  SetTarget(nullptr);
  BaseStat* hp = nullptr;
  // Die can also be called on a unit with health left. Setting 0 before the announcement makes
  // IsDie true for its listeners.
  if (_stats.TryGetStat(CharacterStatType::Hp, hp)) hp->currentValue = 0;
  if (UnitVfx* vfx = unitVfx.Get()) vfx->DeadVfx(Position());
  // The announcement may end a fight, clear the level and even hand this clone out again as a new unit;
  // what follows belongs to this life only.
  engine::Ref<BaseCharacter> self(this);
  uint32_t life = _lifeNumber;
  GameSignal::Mode::OnCharacterDead.Dispatch(*this);
  // The reference is empty if the unit was destroyed. The number differs if the life ended, even
  // when no new one has started, so a clone already back in the pool is neither put into the die
  // state nor scheduled again.
  if (!self || _lifeNumber != life) return;
  if (BaseCharacterStateMachine* machine = fsm.Get()) machine->ForceSetState(StateID::Die);
  ScheduleDisappear();
}

void BaseCharacter::ScheduleDisappear() {
  BattleController* controller = LiveController();
  if (controller && controller->IsActiveAndEnabled()) {
    // The life may have ended another way before the frame ends; only this life disappears.
    UnitRef self(this);
    Korvex::Core::CoroutineExtension::WaitEndOfFrame(*controller, [self] {
      if (BaseCharacter* unit = self.Get()) unit->OnDisappear();
    });
    return;
  }
  OnDisappear();
}

void BaseCharacter::EndLife() {
  if (_hasDisappeared) return;
  _hasDisappeared = true;
  // Raised before the effects and the lists are cleared, so any code called from there already
  // finds its UnitRef to this unit stale.
  ++_lifeNumber;
  RemoveAllStatusEffects();
  if (BattleController* controller = LiveController()) controller->ForgetUnit(*this, false);
}

void BaseCharacter::OnDisappear() {
  // Without this check a second call would despawn a clone that is already in its pool. EndLife
  // runs before the despawn, so the call coming back through OnDespawn finds the flag set and does
  // nothing.
  if (_hasDisappeared) return;
  EndLife();
  Korvex::Core::KXPool::DeSpawn(&Owner());
}

// Does nothing by default; a unit that can carry effects from projectiles overrides it.
void BaseCharacter::ApplyStatusEffect(BaseCharacter*, BaseStatusEffect*, float, float, float, float) {}

// Undoes the registration made in OnCreate. Enabling the object again does not restore it; the
// next OnCreate does.
void BaseCharacter::OnDisable() {
  if (BattleController* controller = LiveController())
    if (CharacterStateUpdateManager* manager = controller->UpdateManager())
      manager->UnRegisterCharacter(this);
}

void BaseCharacter::OnDestroy() {
  if (BattleController* controller = LiveController()) controller->ForgetUnit(*this, true);
}

}  // namespace Games
