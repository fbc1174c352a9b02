// The short sound effects: mono, 44.1 kHz, each well under a second and soft, since they repeat for hours.
#pragma once

#include <vector>

#include "tools/soundgen/sound.h"

namespace soundgen {

class Effects {
 public:
  // Every effect in a fixed order; the attacks come in three takes each, for random picks.
  static std::vector<Sound> All();
};

}  // namespace soundgen
