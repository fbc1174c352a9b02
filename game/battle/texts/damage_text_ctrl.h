// Shows the floating numbers and labels of hits, heals, blocks and double hits at the unit they concern:
// a text pops up and grows, waits, then falls back while shrinking away, on plain frame time. The static
// entry points do nothing while no instance can be had.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/mono_singleton.h"
#include "game/battle/texts/damage_text_type.h"
#include "platform/base/math.h"

namespace engine {
struct Template;
}

namespace Games {

class ITargetAble;
class DamageTextObject;

class DamageTextCtrl : public Korvex::Core::MonoSingleton<DamageTextCtrl> {
 public:
  struct DamageTextTypeData {
    DamageTextType type = DamageTextType::NormalDamage;
    const engine::Template* prefab = nullptr;
  };

  std::vector<DamageTextTypeData> damageTextTypeDatas;
  float moveDistance = 1;
  float scaleFactor = 1.5f;
  float moveDuration = 0.5f;
  float waitDuration = 1;
  std::vector<DamageTextType> hiddenTypesOnPlayerTeam{DamageTextType::NormalDamage};

  // The value rounded half to even, in the game's short number format.
  static void StaticSpawnDamageText(engine::Vec3 position, float value, DamageTextType type,
                                    ITargetAble* target = nullptr);
  static void StaticSpawnLabelText(engine::Vec3 position, std::string_view label, DamageTextType type,
                                   ITargetAble* target = nullptr);
  static void SpawnBlockText(engine::Vec3 position, ITargetAble* target = nullptr);
  static void SpawnDoubleHitText(engine::Vec3 position, ITargetAble* target = nullptr);
  static void SpawnLifeStealText(engine::Vec3 position, float amount, ITargetAble* target = nullptr);
  static void SpawnHealthRegenText(engine::Vec3 position, float amount, ITargetAble* target = nullptr);

  DamageTextObject* SpawnDamageText(engine::Vec3 position, float value, DamageTextType type,
                                    ITargetAble* target = nullptr);
  DamageTextObject* SpawnLabelText(engine::Vec3 position, std::string_view label, DamageTextType type,
                                   ITargetAble* target = nullptr);

  static std::string FormatValue(float value);

 private:
  DamageTextObject* SpawnTextInternal(engine::Vec3 position, std::string_view text, DamageTextType type,
                                      ITargetAble* target);
  const engine::Template* TemplateFor(DamageTextType type) const;
};

}  // namespace Games
