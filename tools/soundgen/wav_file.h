// Writes a sound as a 16-bit PCM WAV file.
#pragma once

#include <filesystem>

#include "tools/soundgen/sound.h"

namespace soundgen {

class WavFile {
 public:
  // Samples are clamped to -1..1 and rounded to the nearest step. False when the file cannot be written.
  static bool Write(const std::filesystem::path& path, const Sound& sound);
};

}  // namespace soundgen
