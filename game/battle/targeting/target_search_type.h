// How a target selection run ranks the candidates.
#pragma once

#include <cstdint>

namespace Games {

enum class TargetSearchType : uint8_t { Nearest = 0, HighestHP = 1, HighestAttack = 2 };

}  // namespace Games
