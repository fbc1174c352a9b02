// What an exp booster pack announces about itself when it starts or stops.
#pragma once

#include <string>

namespace Games {

struct ExpBoosterPackState {
  std::string PackId;
  bool IsActive = false;
  float Multiplier = 0.0f;
};

}  // namespace Games
