/*
 * Turns a hit, heal or label into a pooled text clone that animates itself and returns to the
 * pool. The static entry points go through the singleton to SpawnDamageText or SpawnLabelText, and
 * both end in SpawnTextInternal, which filters by team, picks a template and builds the tween
 * sequence. The clone's only way back to the pool here is the callback at the end of that
 * sequence.
 */
#include "game/battle/texts/damage_text_ctrl.h"

#include <algorithm>
#include <cmath>

#include "core/kx_pool.h"
#include "game/battle/scene/battle_setup.h"
#include "game/battle/texts/damage_text_object.h"
#include "game/battle/units/i_target_able.h"
#include "game/data/utils/string_utils.h"
#include "platform/animation/tweens.h"
#include "platform/base/numbers.h"
#include "platform/base/random.h"
#include "platform/scene/object.h"

namespace Games {

namespace {

constexpr float RiseJitter = 0.3f;
constexpr float ScaleJitter = 0.15f;

}  // namespace

// Rounds to a whole number before formatting, so 2.5 gives 2, 3.5 gives 4, and a regeneration of
// 0.4 is shown as 0 rather than hidden.
std::string DamageTextCtrl::FormatValue(float value) {
  return Games::Scripts::Utils::Extension::StringUtils::FormatMoney(
      static_cast<double>(engine::RoundToInt(value)));
}

void DamageTextCtrl::StaticSpawnDamageText(engine::Vec3 position, float value, DamageTextType type,
                                           ITargetAble* target) {
  if (DamageTextCtrl* ctrl = Instance()) ctrl->SpawnDamageText(position, value, type, target);
}

void DamageTextCtrl::StaticSpawnLabelText(engine::Vec3 position, std::string_view label, DamageTextType type,
                                          ITargetAble* target) {
  if (DamageTextCtrl* ctrl = Instance()) ctrl->SpawnLabelText(position, label, type, target);
}

void DamageTextCtrl::SpawnBlockText(engine::Vec3 position, ITargetAble* target) {
  StaticSpawnLabelText(position, "BLOCK", DamageTextType::BlockDamage, target);
}

void DamageTextCtrl::SpawnDoubleHitText(engine::Vec3 position, ITargetAble* target) {
  StaticSpawnLabelText(position, "x2", DamageTextType::CriticalDamage, target);
}

// Shares the Healing kind with health regeneration, so the two look alike and are hidden or shown
// together by hiddenTypesOnPlayerTeam.
void DamageTextCtrl::SpawnLifeStealText(engine::Vec3 position, float amount, ITargetAble* target) {
  StaticSpawnDamageText(position, amount, DamageTextType::Healing, target);
}

void DamageTextCtrl::SpawnHealthRegenText(engine::Vec3 position, float amount, ITargetAble* target) {
  StaticSpawnDamageText(position, amount, DamageTextType::Healing, target);
}

DamageTextObject* DamageTextCtrl::SpawnDamageText(engine::Vec3 position, float value, DamageTextType type,
                                                  ITargetAble* target) {
  return SpawnTextInternal(position, FormatValue(value), type, target);
}

DamageTextObject* DamageTextCtrl::SpawnLabelText(engine::Vec3 position, std::string_view label,
                                                 DamageTextType type, ITargetAble* target) {
  return SpawnTextInternal(position, label, type, target);
}

// Entries without a prefab are skipped, so a kind listed with an empty prefab falls back to the
// NormalDamage template just like an unlisted one. Null means that neither was found, and the
// caller then shows nothing.
const engine::Template* DamageTextCtrl::TemplateFor(DamageTextType type) const {
  for (const DamageTextTypeData& entry : damageTextTypeDatas)
    if (entry.type == type && entry.prefab) return entry.prefab;
  for (const DamageTextTypeData& entry : damageTextTypeDatas)
    if (entry.type == DamageTextType::NormalDamage && entry.prefab) return entry.prefab;
  return nullptr;
}

DamageTextObject* DamageTextCtrl::SpawnTextInternal(engine::Vec3 position, std::string_view text,
                                                    DamageTextType type, ITargetAble* target) {
  // The target matters only for this filter: without one, nothing is hidden. With the default
  // list, normal damage on the player's team stays silent while its blocks, criticals and heals
  // still show.
  if (target && target->Team() == TeamId::Player &&
      std::find(hiddenTypesOnPlayerTeam.begin(), hiddenTypesOnPlayerTeam.end(), type) !=
          hiddenTypesOnPlayerTeam.end())
    return nullptr;
  BattleSetup* setup = BattleSetup::Existing();
  if (!setup) return nullptr;
  const engine::Vec3 start = position + engine::Vec3(0, engine::Random::Range(0.0f, 1.0f), 0);
  const engine::Template* prefab = TemplateFor(type);
  if (!prefab) return nullptr;
  auto* clone = Korvex::Core::KXPool::Spawn<DamageTextObject>(prefab, start, 0, setup->VfxHolder.Get());
  if (!clone) return nullptr;
  clone->SetValue(text);
  engine::Transform& transform = clone->GetTransform();
  // A reused clone may still carry tweens from its last use, which would pull on the same
  // transform as the new sequence.
  engine::Tweens::Kill(transform);
  const engine::Vec2 jitter = engine::Random::InsideUnitCircle() * RiseJitter;
  // With a moveDistance of 1 and a jitter radius of 0.3, the text rises between 0.7 and 1.3.
  const engine::Vec3 top = start + engine::Vec3(jitter.x, moveDistance + jitter.y, 0);
  const float grown = scaleFactor + engine::Random::Range(-ScaleJitter, ScaleJitter);
  engine::Ref<engine::Object> owner(&clone->Owner());
  // With the default durations the text rises for 0.5, waits 1 and falls for 0.5. The shrink takes
  // half the fall, so the text is gone at 1.75 and the clone despawns at 2.
  engine::Tweens::NewSequence()
      .Append(engine::Tweens::Move(transform, top, moveDuration).SetEase(engine::Ease::OutQuad))
      .Join(engine::Tweens::Scale(transform, grown, moveDuration).SetEase(engine::Ease::OutQuad))
      .AppendInterval(waitDuration)
      .Append(engine::Tweens::Move(transform, start, moveDuration).SetEase(engine::Ease::InQuad))
      .Join(engine::Tweens::Scale(transform, 0.0f, moveDuration * 0.5f).SetEase(engine::Ease::InQuad))
      .AppendCallback([owner] {
        // The reference is empty if the object was destroyed before the sequence ended, and then
        // nothing is left to return.
        if (engine::Object* object = owner.Get()) Korvex::Core::KXPool::DeSpawn(object);
      });
  return clone;
}

}  // namespace Games
