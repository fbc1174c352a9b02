/*
 * Keeps at most one running status effect of each type on an enemy, in the inherited sideEffects
 * map. ApplyStatusEffect takes its numbers from the caller and AddStatusEffect from the effect
 * passed in; both stack a running effect or spawn, set up, show and store a new clone. Removal
 * empties the map entry before it ends the effect. The base class calls RemoveAllStatusEffects
 * when a life ends, so effects do not follow the unit into its next one.
 */
#include "game/battle/units/enemy_character.h"

#include "core/kx_pool.h"
#include "game/battle/effects/base_status_effect.h"
#include "game/battle/equipment/unit_equip_setup.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"

namespace Games {

UnitEquipSetup* EnemyCharacter::EquipSetup() {
  if (!_equipSetup) _equipSetup = Owner().Get<UnitEquipSetup>();
  return _equipSetup.Get();
}

void EnemyCharacter::ApplyCampaignEquipVisuals(const std::vector<const SOBaseEquipData*>& items) {
  if (UnitEquipSetup* setup = EquipSetup()) setup->ApplyEquipments(items);
}

// An entry whose effect object is gone also gives null, so the type counts as absent and a new
// effect replaces the entry.
BaseStatusEffect* EnemyCharacter::StatusEffect(StatusEffectType type) const {
  auto found = sideEffects.find(type);
  return found == sideEffects.end() ? nullptr : found->second.Get();
}

bool EnemyCharacter::HasStatusEffect(StatusEffectType type) const { return StatusEffect(type) != nullptr; }

BaseStatusEffect* EnemyCharacter::SpawnEffect(BaseCharacter* origin, BaseStatusEffect& effectTemplate) {
  // The clone is built from the scene template behind the given effect; the given effect itself is
  // never attached to this unit.
  const engine::Template* source = effectTemplate.Owner().SourceTemplate();
  if (!source) {
    engine::Log::Warning("A status effect template that no template built cannot be cloned.");
    return nullptr;
  }
  BaseStatusEffect* effect = Korvex::Core::KXPool::Spawn<BaseStatusEffect>(source, &Owner());
  if (!effect) return nullptr;
  effect->Create(origin, this);
  return effect;
}

void EnemyCharacter::ApplyStatusEffect(BaseCharacter* origin, BaseStatusEffect* effectTemplate, float damage,
                                       float damagePercent, float duration, float tickInterval) {
  if (!effectTemplate || IsDie() || !CanAddStatusEffect(effectTemplate->Type())) return;
  BaseStatusEffect* effect = StatusEffect(effectTemplate->Type());
  bool running = effect != nullptr;
  // A running effect keeps its first origin; a later one is used only when a new clone is spawned.
  if (!running) effect = SpawnEffect(origin, *effectTemplate);
  if (!effect) return;
  effect->SetDamageInit(damage, damagePercent);
  // Zero or less means no override: a new clone keeps the duration and interval it came with, and
  // a running effect keeps its present ones.
  if (duration > 0) effect->SetDuration(duration);
  if (tickInterval > 0) effect->SetTickInterval(tickInterval);
  if (running) {
    effect->StackEffect();
    return;
  }
  effect->SetLocalPosition({0, 0});
  effect->ShowObj();
  sideEffects[effect->Type()] = effect;
}

void EnemyCharacter::AddStatusEffect(BaseCharacter* origin, BaseStatusEffect* effectTemplate) {
  if (!effectTemplate || IsDie() || !CanAddStatusEffect(effectTemplate->Type())) return;
  float atk = _stats.GetStatValue(CharacterStatType::Atk);
  if (BaseStatusEffect* running = StatusEffect(effectTemplate->Type())) {
    running->CopyRuntimeConfigFrom(effectTemplate);
    if (!effectTemplate->HasCustomDamage()) running->SetDamageInit(atk, 0.5f);
    running->StackEffect();
    return;
  }
  BaseStatusEffect* effect = SpawnEffect(origin, *effectTemplate);
  if (!effect) return;
  if (effectTemplate->HasCustomDamage())
    effect->CopyRuntimeConfigFrom(effectTemplate);
  else
    effect->SetDamageInit(atk, 0.5f);
  // Without custom damage the configuration was not copied above, so the duration and interval are
  // carried over here.
  if (effectTemplate->Duration() > 0) effect->SetDuration(effectTemplate->Duration());
  if (effectTemplate->TickInterval() > 0) effect->SetTickInterval(effectTemplate->TickInterval());
  effect->SetLocalPosition({0, 0});
  effect->ShowObj();
  sideEffects[effect->Type()] = effect;
}

void EnemyCharacter::RemoveStatusEffect(StatusEffectType type) {
  auto found = sideEffects.find(type);
  if (found == sideEffects.end()) return;
  // Copied before the erase, which destroys the map's own reference. With the entry gone first,
  // code called from RemoveEffect already sees the type as absent.
  engine::Ref<BaseStatusEffect> effect = found->second;
  sideEffects.erase(found);
  if (!effect) return;
  effect->RemoveEffect();
  // Checked again because RemoveEffect may have ended the object itself.
  if (effect) Korvex::Core::KXPool::DeSpawn(&effect->Owner());
}

void EnemyCharacter::RemoveAllStatusEffects() {
  // Taken out first: removing an effect may call back into this unit.
  auto effects = std::move(sideEffects);
  // A moved-from map is valid but its content is unspecified; clearing makes it surely empty
  // before any callback looks at it.
  sideEffects.clear();
  for (auto& [type, effect] : effects) {
    if (!effect) continue;
    effect->RemoveEffect();
    if (!effect) continue;
    // Detached first, as this unit may itself be on its way back to the pool and should not take
    // the effect along as a child.
    effect->Owner().SetParent(nullptr);
    Korvex::Core::KXPool::DeSpawn(&effect->Owner());
  }
}

}  // namespace Games
