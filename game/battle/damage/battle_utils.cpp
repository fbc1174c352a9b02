/*
 * Turns hits into damage, texts and life steal, and finds the units a hit reaches. A hit with an
 * attacker goes through ProcessAttackDamage, where it can be blocked, become critical, steal life
 * and strike twice; a hit without one, as in both area versions, deals a plain product. The area
 * searches and the nearest search measure on x and y, while FindTargets also counts z. Dead
 * targets are skipped throughout.
 */
#include "game/battle/damage/battle_utils.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/battle/controller/battle_controller.h"
#include "game/battle/damage/character_stat_resolver.h"
#include "game/battle/stats/base_stats.h"
#include "game/battle/texts/damage_text_ctrl.h"
#include "game/battle/units/base_character.h"
#include "platform/scene/transform.h"

namespace Games {

namespace {

engine::Vec3 HitPoint(ITargetAble* unit) { return unit->PosByHits().Position(); }

// The battle's living enemies in its order; empty without a battle.
const std::vector<BaseCharacter*>& EnemyList() {
  static const std::vector<BaseCharacter*> none;
  const std::vector<BaseCharacter*>* enemies = &BattleController::EnemyUnits();
  return enemies ? *enemies : none;
}

// The box test is a cheap way out before the squares. The edge is outside: with radius 2, an
// offset of (2, 0) passes the box but 4 < 4 fails. A radius of 0 or less matches nothing.
bool InsideArea(const BaseCharacter& unit, engine::Vec3 centre, float radius) {
  const engine::Vec3 p = unit.MyTransform().Position();
  const float dx = p.x - centre.x;
  const float dy = p.y - centre.y;
  if (std::abs(dx) > radius || std::abs(dy) > radius) return false;
  return dx * dx + dy * dy < radius * radius;
}

void PlainDamage(ITargetAble* to, float amount) {
  to->TakenDamage(amount, nullptr);
  DamageTextCtrl::StaticSpawnDamageText(HitPoint(to), amount, DamageTextType::NormalDamage, to);
}

}  // namespace

void BattleUtils::MakeDamageByUnit(BaseCharacter* from, ITargetAble* to, float damagePercent) {
  if (!from || !to || to->IsDie()) return;
  ProcessAttackDamage(from, to, from->Stats().GetStatValue(CharacterStatType::Atk), damagePercent, true);
}

void BattleUtils::MakeDamageByProjectile(ITargetAble* to, float currentDmg, float damagePercent,
                                         BaseCharacter* attacker) {
  MakeDamage(currentDmg, to, damagePercent, attacker);
}

void BattleUtils::MakeDamage(float dmg, ITargetAble* to, float damagePercent, BaseCharacter* attacker) {
  if (!to || to->IsDie()) return;
  if (attacker) {
    ProcessAttackDamage(attacker, to, dmg, damagePercent, true);
    return;
  }
  // The percent is a plain factor: 40 damage at 0.5 takes 20.
  PlainDamage(to, dmg * damagePercent);
}

void BattleUtils::ProcessAttackDamage(BaseCharacter* from, ITargetAble* to, float baseDamage,
                                      float damagePercent, bool allowDoubleHit) {
  if (!from || !to || to->IsDie()) return;
  // A blocked hit deals nothing, steals nothing and cannot double.
  if (auto* defender = dynamic_cast<BaseCharacter*>(to);
      defender && CharacterStatResolver::TryBlockDamage(defender)) {
    DamageTextCtrl::SpawnBlockText(HitPoint(to), to);
    return;
  }
  bool isCrit = false;
  float damage = CharacterStatResolver::CalculateOutgoingDamage(from, baseDamage, damagePercent);
  damage = CharacterStatResolver::ApplyCritMultiplier(from, damage, isCrit);
  // Read before the damage is dealt, so both texts appear where the target was hit even if the hit
  // moves or removes it.
  const engine::Vec3 hitPoint = HitPoint(to);
  to->TakenDamage(damage, from);
  DamageTextCtrl::StaticSpawnDamageText(
      hitPoint, damage, isCrit ? DamageTextType::CriticalDamage : DamageTextType::NormalDamage, to);
  // The full damage of the hit counts, also the part beyond the target's remaining health.
  CharacterStatResolver::ApplyLifeSteal(from, damage);
  if (allowDoubleHit && CharacterStatResolver::ShouldDoubleHit(from)) {
    DamageTextCtrl::SpawnDoubleHitText(hitPoint, to);
    // Starts over from baseDamage, so the second hit has its own block, critical and life steal
    // steps, and it ends at the first check if the target has died. Passing false rules out a
    // third hit.
    ProcessAttackDamage(from, to, baseDamage, damagePercent, false);
  }
}

void BattleUtils::MakeAoeDamage(float dmg, ITargetAble* mainTarget, float radius, float damagePercent,
                                float damagePercentAoe) {
  if (!mainTarget) return;
  for (BaseCharacter* unit : GetAoeTargetBullet(mainTarget, radius))
    MakeDamage(dmg, unit, damagePercentAoe, nullptr);
  MakeDamage(dmg, mainTarget, damagePercent, nullptr);
}

// A bare position has no main target, so only the area factor counts: 40 damage at 0.25 takes 10
// from each unit found.
void BattleUtils::MakeAoeDamage(float dmg, engine::Vec3 position, float radius, float /*damagePercent*/,
                                float damagePercentAoe) {
  for (ITargetAble* unit : GetAoeTargetBullet(position, radius))
    MakeDamage(dmg, unit, damagePercentAoe, nullptr);
}

std::vector<BaseCharacter*> BattleUtils::GetAoeTargetBullet(ITargetAble* target, float radius) {
  std::vector<BaseCharacter*> found;
  if (!target) return found;
  const engine::Vec3 centre = target->MyTransform().Position();
  // A copy: a hit may kill a unit and change the battle's list while the caller walks this one.
  for (BaseCharacter* unit : EnemyList())
    if (unit && !unit->IsDie() && InsideArea(*unit, centre, radius)) found.push_back(unit);
  return found;
}

std::vector<ITargetAble*> BattleUtils::GetAoeTargetBullet(engine::Vec3 position, float radius) {
  std::vector<ITargetAble*> found;
  for (BaseCharacter* unit : EnemyList())
    if (unit && !unit->IsDie() && InsideArea(*unit, position, radius)) found.push_back(unit);
  return found;
}

// Keeps candidates within range, its edge included, and limits them to count. With squared
// distances 9, 1, 4 and count 2, the result is 1, 4; with count 3 nothing is cut, so the order
// stays 9, 1, 4 and the first entry need not be the nearest.
std::vector<BaseCharacter*> BattleUtils::FindTargets(engine::Vec3 startPos,
                                                     const std::vector<BaseCharacter*>& candidates,
                                                     float range, int count) {
  std::vector<std::pair<float, BaseCharacter*>> retained;
  for (BaseCharacter* unit : candidates) {
    if (!unit || unit->IsDie()) continue;
    const engine::Vec3 d = unit->MyTransform().Position() - startPos;
    const float squared = d.x * d.x + d.y * d.y + d.z * d.z;
    if (squared <= range * range) retained.emplace_back(squared, unit);
  }
  std::vector<BaseCharacter*> result;
  if (count <= 0) return result;
  if (static_cast<int>(retained.size()) > count) {
    // Stable, so units at equal distance keep their candidate order when the list is cut.
    std::stable_sort(retained.begin(), retained.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    retained.resize(count);
  }
  for (auto& [distance, unit] : retained) result.push_back(unit);
  return result;
}

// The team is the side that searches, not the one searched: Enemy looks among the player's units,
// any other team among the enemies. There is no range limit, and null means that no living unit
// able to battle was found.
BaseCharacter* BattleUtils::TargetCharNearest(const engine::Transform& from, TeamId team) {
  const std::vector<BaseCharacter*>* units =
      team == TeamId::Enemy ? &BattleController::PlayerUnits() : &BattleController::EnemyUnits();
  if (!units) return nullptr;
  const engine::Vec3 origin = from.Position();
  BaseCharacter* nearest = nullptr;
  float best = 0;
  for (BaseCharacter* unit : *units) {
    if (!unit || unit->IsDie() || !unit->IsCanBattle()) continue;
    const engine::Vec3 p = unit->MyTransform().Position();
    const float squared = (p.x - origin.x) * (p.x - origin.x) + (p.y - origin.y) * (p.y - origin.y);
    // The first candidate is taken whatever its distance, since best holds no distance yet; the
    // strict comparison keeps the earlier unit on a tie.
    if (!nearest || squared < best) {
      nearest = unit;
      best = squared;
    }
  }
  return nearest;
}

}  // namespace Games
