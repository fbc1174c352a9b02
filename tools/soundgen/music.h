// The background music: a calm loop in D major at 90 beats a minute, twelve bars (32 s), stereo at
// 22.05 kHz. Notes that ring past the end wrap round to the start, and the reverb runs over the loop
// twice, so the last sample leads into the first as any two neighbours do and the loop joins without a click.
#pragma once

#include "tools/soundgen/sound.h"

namespace soundgen {

class Music {
 public:
  static Sound Loop();
};

}  // namespace soundgen
