/*
 * Writes a 44-byte header and then the samples, with every number passing through PutU16, which
 * puts the low byte first on any machine. The sizes come from the sample count before anything is
 * written, so the header needs no patching afterwards.
 */
#include "tools/soundgen/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace soundgen {

namespace {

void PutU16(std::ofstream& out, uint32_t v) {
  const char bytes[2] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
  out.write(bytes, 2);
}

void PutU32(std::ofstream& out, uint32_t v) {
  PutU16(out, v & 0xFFFF);
  PutU16(out, v >> 16);
}

}  // namespace

bool WavFile::Write(const std::filesystem::path& path, const Sound& sound) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  const uint32_t channels = static_cast<uint32_t>(sound.channels);
  const uint32_t rate = static_cast<uint32_t>(sound.rate);
  const uint32_t dataBytes = static_cast<uint32_t>(sound.samples.size() * 2);
  out.write("RIFF", 4);
  // The 36 counts the header bytes after this field: 4 for WAVE, 24 for the format chunk and 8 for
  // the data chunk's head.
  PutU32(out, 36 + dataBytes);
  out.write("WAVE", 4);
  out.write("fmt ", 4);
  PutU32(out, 16);
  PutU16(out, 1);  // PCM
  PutU16(out, channels);
  PutU32(out, rate);
  PutU32(out, rate * channels * 2);
  PutU16(out, channels * 2);
  PutU16(out, 16);
  out.write("data", 4);
  PutU32(out, dataBytes);
  for (float sample : sound.samples) {
    // Clamping comes first, so the step stays within -32767 to 32767 and fits 16 bits.
    const long step = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
    PutU16(out, static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(step))));
  }
  return static_cast<bool>(out);
}

}  // namespace soundgen
