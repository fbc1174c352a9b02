// The battle's combat entry points: hits with and without an attacker, area damage, and the direct target
// queries of skills, pets and projectiles. With an attacker a hit runs block, multipliers, critical, life
// steal and double hit; without one it is plain damage with a normal damage text.
#pragma once

#include <vector>

#include "game/battle/units/team_id.h"
#include "platform/base/math.h"

namespace engine {
class Transform;
}

namespace Games {

class BaseCharacter;
class ITargetAble;

class BattleUtils {
 public:
  // Melee attacks pass damagePercent 1.
  static void MakeDamageByUnit(BaseCharacter* from, ITargetAble* to, float damagePercent);
  static void MakeDamageByProjectile(ITargetAble* to, float currentDmg, float damagePercent,
                                     BaseCharacter* attacker);
  // Used by skills, pets and poison ticks; the same rules as MakeDamageByProjectile.
  static void MakeDamage(float dmg, ITargetAble* to, float damagePercent, BaseCharacter* attacker);
  static void ProcessAttackDamage(BaseCharacter* from, ITargetAble* to, float baseDamage, float damagePercent,
                                  bool allowDoubleHit);
  // The enemies around the main target take damagePercentAoe (the main target among them when it is an enemy
  // inside the radius), then the main target takes damagePercent; all as plain damage.
  static void MakeAoeDamage(float dmg, ITargetAble* mainTarget, float radius, float damagePercent,
                            float damagePercentAoe);
  // damagePercent is not used: every enemy around the point takes damagePercentAoe.
  static void MakeAoeDamage(float dmg, engine::Vec3 position, float radius, float damagePercent,
                            float damagePercentAoe);

  // The living enemy units whose x and y offsets from the centre are each at most the radius and whose
  // planar distance is below it, in the battle's enemy order. Only enemies: the areas serve the hero's side.
  static std::vector<BaseCharacter*> GetAoeTargetBullet(ITargetAble* target, float radius);
  static std::vector<ITargetAble*> GetAoeTargetBullet(engine::Vec3 position, float radius);
  // Up to count living candidates within range: all in list order when no more than count qualify, else the
  // count nearest.
  static std::vector<BaseCharacter*> FindTargets(engine::Vec3 startPos,
                                                 const std::vector<BaseCharacter*>& candidates, float range,
                                                 int count);
  // The nearest living, fighting opponent of `team` in the plane; the first one wins ties.
  static BaseCharacter* TargetCharNearest(const engine::Transform& from, TeamId team);
};

}  // namespace Games
