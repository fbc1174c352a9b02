// A timed effect sitting on a unit, shown by a particle and an icon attached to it. The unit holds at most
// one per type, clones it from the template's pool and returns it there when it is removed. The base has no
// behaviour of its own.
#pragma once

#include "game/battle/effects/i_status_effect.h"
#include "game/battle/effects/status_effect_type.h"
#include "game/battle/units/unit_ref.h"
#include "platform/scene/component.h"

namespace engine {
class Object;
struct Template;
}  // namespace engine

namespace Games {

class BaseStatusEffect : public engine::Component, public IStatusEffect {
 public:
  // The effect a template makes, built once and kept inactive, to read the template's defaults (type,
  // damage, duration and interval) without taking a clone from the pool. Null without a template or when it
  // makes no status effect.
  static BaseStatusEffect* OfTemplate(const engine::Template* effectTemplate);

  engine::Ref<engine::Object> particle;
  engine::Ref<engine::Object> ObjIcon;
  float defaultDuration = 5;
  float defaultTickInterval = 1;

  StatusEffectType Type() const { return _type; }
  BaseCharacter* Target() const;
  BaseCharacter* Origin() const;
  float DamageInit() const { return _damage; }
  float DamagePercent() const { return _damagePercent; }
  bool HasCustomDamage() const { return _hasCustomDamage; }
  float Duration() const { return _duration > 0 ? _duration : defaultDuration; }
  float TickInterval() const { return _tickInterval > 0 ? _tickInterval : defaultTickInterval; }
  // Damage x percent, a percent of 0 or less counting as 1.
  float TickDamage() const { return _damage * (_damagePercent > 0 ? _damagePercent : 1); }

  // Also clears the damage, duration and interval a pooled clone kept from its last unit.
  IStatusEffect& Create(BaseCharacter* origin, BaseCharacter* target) override;
  IStatusEffect& SetDamageInit(float damage, float damagePercent) override;
  IStatusEffect& SetDuration(float duration) override;
  IStatusEffect& SetTickInterval(float tickInterval) override;
  // Takes the source's damage when it has custom damage, and its duration and interval when above 0.
  virtual void CopyRuntimeConfigFrom(const BaseStatusEffect* source);
  void ApplyEffect() override {}
  void RemoveEffect() override;
  void StackEffect() override { ApplyEffect(); }
  IStatusEffect& SetLocalPosition(engine::Vec2 localPosition) override;
  IStatusEffect& ShowObj() override;
  void TakenDamage() override {}

 protected:
  void SetType(StatusEffectType type) { _type = type; }

  StatusEffectType _type = StatusEffectType::Freeze;
  UnitRef _target;
  UnitRef _origin;
  float _damage = 0;
  float _damagePercent = 1;
  float _duration = 0;
  float _tickInterval = 1;
  bool _hasCustomDamage = false;
  engine::RoutineHandle _routine;
};

}  // namespace Games
