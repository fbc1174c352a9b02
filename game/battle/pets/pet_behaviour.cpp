/*
 * Runs a pet's cast as a coroutine and supplies the pieces casts are built from: waits, target
 * queries, the ticking beam and the projectile volley. A concrete CastSkill passes its routine to
 * RunSkillRoutine, which cancels the old cast before it stores the new handle. The handle and the
 * beam object are the shared state: CancelSkill clears both, whereas a cast that runs to its end
 * clears its handle in SkillWrapper. Waits and beams advance by frame time multiplied by the game
 * speed.
 */
#include "game/battle/pets/pet_behaviour.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/kx_pool.h"
#include "core/time_manager.h"
#include "game/battle/controller/battle_controller.h"
#include "game/battle/damage/battle_utils.h"
#include "game/battle/pets/pet_companion.h"
#include "game/battle/projectiles/base_projectile.h"
#include "game/battle/scene/battle_setup.h"
#include "game/battle/texts/damage_text_ctrl.h"
#include "game/battle/units/base_character.h"
#include "game/battle/units/unit_ref.h"
#include "game/data/pets/pet_kinds.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"
#include "platform/scene/transform.h"

namespace Games {

namespace {

// May be null; the spawns below then go without a holder.
BattleSetup* Setup() { return BattleSetup::Existing(); }

}  // namespace

void PetBehaviour::Initialize(PetCompanion* companion, const SOBasePetData* config, float computedDamage,
                              float computedHeal, float computedDamagePerTick, float computedHealPerTick) {
  Companion = companion;
  Config = config;
  ComputedDamage = computedDamage;
  ComputedHeal = computedHeal;
  ComputedDamagePerTick = computedDamagePerTick;
  ComputedHealPerTick = computedHealPerTick;
}

void PetBehaviour::CancelSkill() {
  if (!_activeSkill.Empty()) StopRoutine(_activeSkill);
  // The beam is released even when no routine is running, since the two are tracked apart.
  _activeSkill.Clear();
  ReleaseSkillVfx();
}

void PetBehaviour::ReleaseSkillVfx() {
  engine::Object* vfx = _activeSkillVfx.Get();
  // Emptied before the object goes back to the pool, so a nested call finds no beam to return
  // twice.
  _activeSkillVfx.Reset();
  // A beam that a holder clearing has already put back may be in use by someone else now.
  if (vfx && vfx->ActiveSelf()) Korvex::Core::KXPool::DeSpawn(vfx);
}

// A companion that is switched off in mid-cast leaves neither a running routine nor a beam behind.
void PetBehaviour::OnDisable() { CancelSkill(); }

engine::Transform* PetBehaviour::PetTransform() const {
  PetCompanion* companion = Companion.Get();
  return companion ? &companion->MyTransform() : nullptr;
}

BaseCharacter* PetBehaviour::OwnerCharacter() const {
  PetCompanion* companion = Companion.Get();
  return companion ? companion->OwnerUnit() : nullptr;
}

BaseCharacter* PetBehaviour::GetNearestEnemy() const {
  const engine::Transform* from = PetTransform();
  return from ? BattleUtils::TargetCharNearest(*from, TeamId::Player) : nullptr;
}

bool PetBehaviour::IsTargetInCastRange(const BaseCharacter* target) const {
  if (!target) return false;
  // Without a config the range is 10. Squared lengths are compared, which spares the root, and the
  // edge counts as inside: at a range of 5, an offset of (3, 4, 0) gives 25 against 25 and passes.
  const float range = Config ? Config->CastRange : 10;
  if (range <= 0) return true;
  const engine::Transform* from = PetTransform();
  if (!from) return false;
  const engine::Vec3 d = target->Position() - from->Position();
  return d.x * d.x + d.y * d.y + d.z * d.z <= range * range;
}

BaseCharacter* PetBehaviour::GetNearestEnemyInRange() const {
  BaseCharacter* nearest = GetNearestEnemy();
  // If the nearest enemy is out of range, the others are too, so no further search is needed.
  return IsTargetInCastRange(nearest) ? nearest : nullptr;
}

std::vector<BaseCharacter*> PetBehaviour::GetNearestEnemiesInRange(int count) const {
  const engine::Transform* from = PetTransform();
  if (count <= 0 || !from) return {};
  const float range = Config ? Config->CastRange : 10;
  return BattleUtils::FindTargets(from->Position(), BattleController::EnemyUnits(),
                                  range > 0 ? range : std::numeric_limits<float>::infinity(), count);
}

void PetBehaviour::ApplyHealToTarget(BaseCharacter* target, float amount) const {
  if (!target || target->IsDie() || amount <= 0) return;
  target->ApplyHeal(amount);
  if (dynamic_cast<const SOLifeHornPetData*>(Config)) return;
  DamageTextCtrl::StaticSpawnDamageText(target->PosByHits().Position(), amount, DamageTextType::Healing,
                                        target);
}

// With a cooldown of 5 and a gap of 0.5 the cap is 4.5: a configured 6 becomes 4.5, 3 stays 3, and
// 0 means the full 4.5. When the gap uses up the whole cooldown the cap is 0, and the configured
// duration stands, raised to 0 if negative.
float PetBehaviour::ResolveSkillDuration(float configuredDuration) const {
  const float idleGap = Config && Config->SkillIdleGap > 0 ? Config->SkillIdleGap : 0.1f;
  const float cap = std::max(0.0f, (Config ? Config->Cooldown : 2) - idleGap);
  if (cap == 0) return std::max(0.0f, configuredDuration);
  return configuredDuration <= 0 ? cap : std::min(configuredDuration, cap);
}

void PetBehaviour::RunSkillRoutine(engine::Routine routine) {
  CancelSkill();
  _activeSkill = StartRoutine(SkillWrapper(std::move(routine)));
}

// The handle is cleared here when the inner routine finishes by itself; a stopped one does not get
// this far, which is why CancelSkill clears the handle too.
engine::Routine PetBehaviour::SkillWrapper(engine::Routine routine) {
  co_await std::move(routine);
  _activeSkill.Clear();
}

engine::Routine PetBehaviour::WaitCastDelay() {
  if (Config && Config->CastDelay > 0) co_await WaitGameSeconds(Config->CastDelay);
}

// Time is taken off before each wait, so the current frame counts. For 0.05 seconds with frames of
// 0.02, the speed 1 needs three waits and the speed 2 needs two. At a game speed of 0 the wait
// holds until the game runs again.
engine::Routine PetBehaviour::WaitGameSeconds(float seconds) {
  float remaining = seconds;
  while (remaining > 0) {
    remaining -= engine::Time::DeltaTime() * Korvex::Core::TimeManager::GameSpeed();
    co_await engine::NextFrame();
  }
}

engine::Routine PetBehaviour::TickBeamRoutine(float duration, float tickInterval,
                                              std::function<BaseCharacter*()> resolveTarget,
                                              std::function<void(BaseCharacter&)> onTick,
                                              bool requireTargetInRange) {
  co_await WaitCastDelay();
  const float length = ResolveSkillDuration(duration);
  const float interval = tickInterval > 0 ? tickInterval : 1;
  float elapsed = 0;
  float nextTick = 0;
  // A length of 0 ends the cast before a beam is spawned.
  if (length <= 0) co_return;
  while (elapsed < length) {
    // Asked for anew each frame, so the beam can change targets or lose its target while it lasts.
    BaseCharacter* target = resolveTarget ? resolveTarget() : nullptr;
    if (requireTargetInRange && !IsTargetInCastRange(target)) target = nullptr;
    UpdateBeamVfx(target);
    if (target && !target->IsDie() && elapsed >= nextTick) {
      // Advances from the planned time, not from elapsed, so a late frame does not push back later
      // ticks. A length of 1 with an interval of 0.4 gives ticks due at 0, 0.4 and 0.8.
      nextTick += interval;
      // The tick may end the fight and take this pet out of it, stopping this routine: nothing here is
      // touched again before the wait.
      if (onTick) onTick(*target);
    }
    elapsed += engine::Time::DeltaTime() * Korvex::Core::TimeManager::GameSpeed();
    co_await engine::NextFrame();
  }
  // Reached when the beam has run its full length; a cancelled one is put back by CancelSkill.
  ReleaseSkillVfx();
}

void PetBehaviour::UpdateBeamVfx(BaseCharacter* target) {
  const engine::Template* prefab = ResolveSkillVfxPrefab();
  const engine::Transform* pet = PetTransform();
  if (!prefab || !pet) return;
  const engine::Vec3 from = pet->Position();
  engine::Object* vfx = _activeSkillVfx.Get();
  // One beam object is reused from frame to frame. An inactive one has already been returned to
  // the pool, so a new one is spawned in its place.
  if (!vfx || !vfx->ActiveSelf()) {
    BattleSetup* setup = Setup();
    vfx = Korvex::Core::KXPool::Spawn(prefab, from, 0, setup ? setup->VfxHolder.Get() : nullptr);
    _activeSkillVfx = vfx;
    if (!vfx) return;
  }
  const engine::Vec3 to = target && !target->IsDie() ? target->PosByHits().Position() : from;
  vfx->GetTransform().SetPosition(from);
  if (auto* line = vfx->GetInChildren<engine::LineRenderer>()) {
    // The points are world positions; in local space the object's own position would be added to
    // them.
    line->SetUseWorldSpace(true);
    const engine::Vec2 points[] = {engine::Vec2(from), engine::Vec2(to)};
    line->SetPoints(points);
  }
}

BaseProjectile* PetBehaviour::SpawnProjectile(const engine::Template* prefab) const {
  BattleSetup* setup = Setup();
  return Korvex::Core::KXPool::Spawn<BaseProjectile>(prefab, setup ? setup->ProjectileHolder.Get() : nullptr);
}

void PetProjectileShotBehaviour::CastSkill() { RunSkillRoutine(ShotRoutine()); }

// Range plays no part here; it is applied when ShotRoutine picks its targets.
bool PetProjectileShotBehaviour::CanCast() { return !BattleController::EnemyUnits().empty(); }

engine::Routine PetProjectileShotBehaviour::ShotRoutine() {
  co_await WaitCastDelay();
  const engine::Template* prefab = ResolveProjectilePrefab();
  if (!prefab) co_return;
  std::vector<UnitRef> targets;
  // Targets are picked after the cast delay, so the choice reflects the field at the moment of the
  // shot.
  for (BaseCharacter* unit : GetNearestEnemiesInRange(ResolveTargetCount())) targets.emplace_back(unit);
  for (const UnitRef& held : targets) {
    BaseCharacter* target = held.Get();
    const engine::Transform* pet = PetTransform();
    // Checked before each shot, as a target or the pet may have gone since the list was made. The
    // other targets still get their projectiles.
    if (!target || target->IsDie() || !pet) continue;
    BaseProjectile* projectile = SpawnProjectile(prefab);
    if (!projectile) co_return;
    projectile->Init(OwnerCharacter());
    projectile->SetTargetCharacter(target);
    projectile->SetInitPosition(pet->Position());
    projectile->SetDmg(ResolveProjectileDamage());
    // Called after the common values are set and before the launch, so a pet kind can override any
    // of them.
    OnConfigureProjectile(*projectile, *target);
    projectile->Launch();
  }
}

}  // namespace Games
