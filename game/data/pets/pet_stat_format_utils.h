// The number texts of pet descriptions.
#pragma once

#include <string>

namespace Games {

class PetStatFormatUtils {
 public:
  // The game's short money text.
  static std::string FormatForUi(float value);
  // The ratio in whole percent, halves to even: 0.15 gives "15".
  static std::string FormatPercent(float ratio);
};

}  // namespace Games
