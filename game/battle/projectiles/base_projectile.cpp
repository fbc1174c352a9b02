/*
 * Flies a pooled projectile from its start position to an aim point and deals its damage there.
 * Callers chain Init, the setters and then Launch: Init comes first because it clears the target,
 * Launch last because the flight measures its arc from the position and target already set. One
 * routine, held in _moveCt, does the moving. A hit, an expired lifetime or the end of the fight
 * each send the object back to the pool.
 */
#include "game/battle/projectiles/base_projectile.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/kx_pool.h"
#include "core/time_manager.h"
#include "game/battle/damage/battle_utils.h"
#include "game/battle/scene/battle_setup.h"
#include "game/battle/units/base_character.h"
#include "game/data/signals/game_signal.h"
#include "platform/base/random.h"
#include "platform/render/particle_system.h"
#include "platform/render/trail_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"

namespace Games {

namespace {

constexpr float ArcJitter = 0.75f;
constexpr float ReachedX = 0.0001f;
constexpr float VerticalGap = 0.02f;
constexpr float NearX = 0.1f;
// Below this launch distance in x the arc has no width: the flight goes straight toward the point.
constexpr float ZeroDistance = 0.0001f;

// Never overshoots: from 0.9 toward 1 with a step of 0.3 it returns exactly 1.
float MoveTowards(float from, float to, float step) {
  if (std::abs(to - from) <= step) return to;
  return from + (to > from ? step : -step);
}

}  // namespace

// Both end signals share one handler, and OnDisable removes both, so a projectile resting in the
// pool does not react to them.
void BaseProjectile::OnEnable() {
  GameSignal::Mode::OnEndFight.Add(this, &BaseProjectile::OnEndFight);
  GameSignal::Mode::OnEndBattle.Add(this, &BaseProjectile::OnEndFight);
}

void BaseProjectile::OnDisable() {
  GameSignal::Mode::OnEndFight.Remove(this, &BaseProjectile::OnEndFight);
  GameSignal::Mode::OnEndBattle.Remove(this, &BaseProjectile::OnEndFight);
}

void BaseProjectile::OnEndFight() {
  // The flight is stopped before the object goes back to the pool, so it cannot move or hit from
  // there.
  StopMove();
  DespawnNow();
}

BaseProjectile& BaseProjectile::Init() {
  _target = UnitRef();
  _hasTarget = true;
  _lifeTime = data.lifeTime;
  return *this;
}

BaseProjectile& BaseProjectile::Init(BaseCharacter* attacker) {
  _attacker = UnitRef(attacker);
  // Ends in the virtual Init(), so a derived projectile's own reset runs for this overload too.
  return Init();
}

BaseProjectile& BaseProjectile::InitBouncing(int /*bouncing*/,
                                             const std::vector<BaseCharacter*>& /*targets*/) {
  return *this;
}

BaseProjectile& BaseProjectile::SetDmg(float dmg) {
  _currentDmg = dmg;
  return *this;
}

BaseProjectile& BaseProjectile::SetTargetCharacter(BaseCharacter* target) {
  // Null leaves the former target and destination in place.
  if (!target) return *this;
  _target = UnitRef(target);
  _hasTarget = true;
  _destination = target->PosByHits().Position();
  return *this;
}

BaseProjectile& BaseProjectile::SetInitPosition(engine::Vec3 position) {
  GetTransform().SetPosition(position);
  return *this;
}

BaseCharacter* BaseProjectile::TargetCharacter() const { return _target.Get(); }
BaseCharacter* BaseProjectile::Attacker() const { return _attacker.Get(); }

bool BaseProjectile::HasLivingTarget() const {
  const BaseCharacter* target = _target.Get();
  return target && !target->IsDie();
}

engine::Vec3 BaseProjectile::AimPoint() {
  // Without following, the flight keeps to the hit point as it was at launch.
  if (data.isFollowTarget)
    if (BaseCharacter* target = _target.Get()) _destination = target->PosByHits().Position();
  return _destination;
}

void BaseProjectile::Launch() {
  // Trails are cleared before the object shows, or a reused projectile would draw a streak from
  // where it last flew.
  if (engine::TrailRenderer* renderer = trail.Get()) renderer->Clear();
  if (engine::ParticleSystem* particles = trailVfx.Get()) particles->Clear();
  Owner().SetActive(true);
  // Ends a flight still running, so two routines never move the same object.
  StopMove();
  _moveCt = StartRoutine(IEMoveProjectile());
}

void BaseProjectile::StopMove() {
  if (!_moveCt.Empty()) StopRoutine(_moveCt);
  _moveCt.Clear();
}

// Up gives 0 degrees, right (1, 0) gives -90 and left (-1, 0) gives 90. No movement at all gives
// 0.
void BaseProjectile::LookAtDirection(engine::Vec2 direction) {
  if (direction.x == 0 && direction.y == 0) {
    GetTransform().SetRotation(0);
    return;
  }
  // The signed angle from up (0, 1) to the direction, counter-clockwise positive.
  const float degrees = std::atan2(-direction.x, direction.y) * 180.0f / std::numbers::pi_v<float>;
  GetTransform().SetRotation(degrees);
}

engine::Routine BaseProjectile::IEMoveProjectile() {
  const float speed = data.moveSpeed;
  // The jitter varies the arc from shot to shot: a factor of 2 gives heights from 1.25 to 2.75. A
  // factor of exactly 0 stays flat.
  const float height =
      data.heightFactor == 0 ? 0 : data.heightFactor + engine::Random::Range(-ArcJitter, ArcJitter);
  const engine::Vec3 shooter = GetTransform().Position();
  // Start point and x distance are fixed for the whole flight, even when the target is followed;
  // only the aim point moves.
  const float dist = std::abs(AimPoint().x - shooter.x);
  co_await engine::NextFrame();
  bool firstMove = true;
  while (true) {
    // The first step costs no lifetime, so even a very short-lived projectile moves once.
    if (!firstMove) {
      _lifeTime -= engine::Time::DeltaTime();
      if (_lifeTime <= 0) {
        DespawnNow();
        co_return;
      }
    }
    firstMove = false;
    const engine::Vec3 t = AimPoint();
    const engine::Vec3 c = GetTransform().Position();
    const float step = engine::Time::DeltaTime() * speed;
    engine::Vec3 next{MoveTowards(c.x, t.x, step), c.y, 0};
    // Level with the target in x but not in y, the projectile closes the rest of the gap
    // vertically.
    if (std::abs(c.x - t.x) < ReachedX && std::abs(c.y - t.y) > VerticalGap) {
      next.y = MoveTowards(c.y, t.y, step * Korvex::Core::TimeManager::GameSpeed());
    } else if (dist < ZeroDistance) {
      next.y = MoveTowards(c.y, t.y, step);
    } else {
      // Close to the target the base height becomes the present one, so the remaining gap in y
      // closes quickly: at progress 0.98, 98 percent of it goes in one step.
      const float y0 = std::abs(next.x - t.x) < NearX ? c.y : shooter.y;
      const float progress = std::clamp(std::abs(next.x - shooter.x) / dist, 0.0f, 1.0f);
      // A straight line plus a parabola that is zero at both ends and reaches height halfway. From
      // x = 0 to 4, at x = 2, it is (2 - 4) * (2 - 0) / (-0.25 * 16) = 1 times height. The
      // division needs dist above zero, which the branch before this one ensures.
      next.y = y0 + (t.y - y0) * progress +
               height * (next.x - t.x) * (next.x - shooter.x) / (-0.25f * dist * dist);
    }
    if (data.isLookAtTarget) LookAtDirection(engine::Vec2(next.x - c.x, next.y - c.y));
    GetTransform().SetPosition(next);

    const engine::Vec3 gap = next - t;
    // The squared gap is compared with radiusCollided as it stands, so a value of 0.25 means a hit
    // within 0.5 units.
    if (gap.x * gap.x + gap.y * gap.y + gap.z * gap.z < data.radiusCollided) {
      if (data.hitFx) {
        BattleSetup* setup = BattleSetup::Existing();
        Korvex::Core::KXPool::Spawn(data.hitFx, t, 0, setup ? setup->VfxHolder.Get() : nullptr);
      }
      OnCollisionCharacter();
      StopMove();
      DespawnNow();
      co_return;
    }
    co_await engine::NextFrame();
  }
}

void BaseProjectile::OnCollisionCharacter() {
  StopMove();
  DespawnAtEndOfFrame();
  BaseCharacter* target = _target.Get();
  BaseCharacter* attacker = _attacker.Get();
  if (data.aoe && target) {
    // One of these hits may end the fight and send every unit back to the pool: each unit is taken for
    // the life it has now, and one whose life has ended is not hit.
    std::vector<UnitRef> around;
    // The main target is left out here because it takes its own hit, with damePercent, after the
    // others.
    for (BaseCharacter* unit : BattleUtils::GetAoeTargetBullet(target, data.radiusAoeLimit))
      if (unit != target) around.emplace_back(unit);
    for (const UnitRef& unit : around)
      if (BaseCharacter* living = unit.Get())
        BattleUtils::MakeDamageByProjectile(living, _currentDmg, data.percentAoeDame, _attacker.Get());
    // Target and attacker are looked up again at each hit, since an earlier one may have ended
    // their lives.
    if (BaseCharacter* main = _target.Get())
      BattleUtils::MakeDamageByProjectile(main, _currentDmg, damePercent, _attacker.Get());
    return;
  }
  if (target && !target->IsDie())
    BattleUtils::MakeDamageByProjectile(target, _currentDmg, damePercent, attacker);
}

void BaseProjectile::DespawnAtEndOfFrame() {
  // Keeps a repeated request from starting a second routine while one is waiting.
  if (_despawn.Running()) return;
  _despawn = StartRoutine(DespawnRoutine());
}

engine::Routine BaseProjectile::DespawnRoutine() {
  co_await engine::EndOfFrame();
  DespawnNow();
}

void BaseProjectile::DespawnNow() { Korvex::Core::KXPool::DeSpawn(&Owner()); }

}  // namespace Games
