/*
 * Writes a text into the linked world text and reads it back, doing nothing or returning an empty
 * string without one.
 */
#include "game/battle/texts/damage_text_object.h"

#include "platform/render/text/world_text.h"

namespace Games {

void DamageTextObject::SetValue(std::string_view text) {
  engine::WorldText* label = valueText.Get();
  if (!label) return;
  // Decided by this object's own kind, not the kind requested from the spawner.
  if (damageTextType == DamageTextType::Healing)
    label->SetValue("+" + std::string(text));
  else
    label->SetValue(text);
}

std::string DamageTextObject::Value() const {
  const engine::WorldText* label = valueText.Get();
  return label ? label->Value() : std::string();
}

}  // namespace Games
