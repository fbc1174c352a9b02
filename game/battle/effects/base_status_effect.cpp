/*
 * Holds the settings that timed effects share and switches their visuals on and off. Create stores
 * the two units and resets the settings, so the setters and CopyRuntimeConfigFrom belong after it
 * and before ShowObj, which starts the effect. RemoveEffect stops the routine and hides the
 * visuals again.
 */
#include "game/battle/effects/base_status_effect.h"

#include <map>
#include "game/battle/units/base_character.h"

#include "platform/scene/object.h"
#include "platform/scene/template.h"

namespace Games {

BaseStatusEffect* BaseStatusEffect::OfTemplate(const engine::Template* effectTemplate) {
  if (!effectTemplate) return nullptr;
  static std::map<const engine::Template*, engine::Ref<BaseStatusEffect>> prototypes;
  static engine::Ref<engine::Object> holder;
  // For a template not seen before, the index operator adds an empty entry, which reads as null
  // and falls through to the build.
  if (BaseStatusEffect* known = prototypes[effectTemplate].Get()) return known;
  if (!holder) {
    engine::Object& made = engine::Object::Create("StatusEffectPrototypes");
    // Inactive before anything is put under it, so that the prototypes do not act as live effects.
    made.SetActive(false);
    made.DontDestroyOnLoad();
    holder = engine::Ref<engine::Object>(&made);
  }
  engine::Object& prototype = engine::Instantiate(*effectTemplate, holder.Get());
  // The search has to include inactive objects, since everything below the holder is inactive.
  auto* effect = prototype.GetInChildren<BaseStatusEffect>(true);
  prototypes[effectTemplate] = engine::Ref<BaseStatusEffect>(effect);
  return effect;
}

BaseCharacter* BaseStatusEffect::Target() const { return _target.Get(); }
BaseCharacter* BaseStatusEffect::Origin() const { return _origin.Get(); }

IStatusEffect& BaseStatusEffect::Create(BaseCharacter* origin, BaseCharacter* target) {
  _origin = UnitRef(origin);
  _target = UnitRef(target);
  // A clone from the pool starts from its template's defaults, not from what its last unit was given.
  _damage = 0;
  _damagePercent = 1;
  // 0 means not set: Duration() then returns defaultDuration.
  _duration = 0;
  _tickInterval = 1;
  _hasCustomDamage = false;
  return *this;
}

IStatusEffect& BaseStatusEffect::SetDamageInit(float damage, float damagePercent) {
  _damage = damage;
  _damagePercent = damagePercent;
  _hasCustomDamage = true;
  return *this;
}

IStatusEffect& BaseStatusEffect::SetDuration(float duration) {
  _duration = duration;
  return *this;
}

IStatusEffect& BaseStatusEffect::SetTickInterval(float tickInterval) {
  _tickInterval = tickInterval;
  return *this;
}

// Compares the raw fields, so a source that relies on its default duration passes none on. A
// source with damage 10, percent 0.5 and duration 0 gives this effect the 10 and 0.5, while a
// duration of 3 set here stays.
void BaseStatusEffect::CopyRuntimeConfigFrom(const BaseStatusEffect* source) {
  if (!source) return;
  if (source->_hasCustomDamage) SetDamageInit(source->_damage, source->_damagePercent);
  if (source->_duration > 0) _duration = source->_duration;
  if (source->_tickInterval > 0) _tickInterval = source->_tickInterval;
}

// The units and settings stay in place until the next Create resets them.
void BaseStatusEffect::RemoveEffect() {
  StopRoutine(_routine);
  if (engine::Object* object = particle.Get()) object->SetActive(false);
  if (engine::Object* object = ObjIcon.Get()) object->SetActive(false);
}

IStatusEffect& BaseStatusEffect::SetLocalPosition(engine::Vec2 localPosition) {
  GetTransform().SetLocalPosition(engine::Vec3(localPosition, 0));
  return *this;
}

// The visuals go on before ApplyEffect, so an effect that removes itself at once ends up hidden
// and is not shown again afterwards.
IStatusEffect& BaseStatusEffect::ShowObj() {
  if (engine::Object* object = particle.Get()) object->SetActive(true);
  if (engine::Object* object = ObjIcon.Get()) object->SetActive(true);
  ApplyEffect();
  return *this;
}

}  // namespace Games
