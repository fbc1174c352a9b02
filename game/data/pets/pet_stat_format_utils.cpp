/*
 * Turns pet stats into the number texts that the skill descriptions embed.
 */
#include "game/data/pets/pet_stat_format_utils.h"

#include "game/data/utils/string_utils.h"
#include "platform/base/numbers.h"

namespace Games {

std::string PetStatFormatUtils::FormatForUi(float value) {
  return Scripts::Utils::Extension::StringUtils::FormatMoney(value);
}

// Leaves out the percent sign, which the callers append.
std::string PetStatFormatUtils::FormatPercent(float ratio) {
  return std::to_string(engine::RoundToInt(ratio * 100.0f));
}

}  // namespace Games
