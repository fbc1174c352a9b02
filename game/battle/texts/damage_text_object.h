// One floating combat text: the kind its template shows and the text that shows the value.
#pragma once

#include <string>
#include <string_view>

#include "game/battle/texts/damage_text_type.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace engine {
class WorldText;
}

namespace Games {

class DamageTextObject : public engine::Component {
 public:
  DamageTextType damageTextType = DamageTextType::NormalDamage;
  engine::Ref<engine::WorldText> valueText;

  // Healing templates put "+" before the value.
  void SetValue(std::string_view text);
  std::string Value() const;
};

}  // namespace Games
