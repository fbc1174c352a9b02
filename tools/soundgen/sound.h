// One generated sound: its file name under the output folder and its interleaved samples (-1 to 1).
#pragma once

#include <string>
#include <vector>

namespace soundgen {

struct Sound {
  std::string file;
  int rate = 44100;
  int channels = 1;
  std::vector<float> samples;

  size_t Frames() const { return samples.size() / static_cast<size_t>(channels); }
  float Seconds() const { return static_cast<float>(Frames()) / static_cast<float>(rate); }
};

}  // namespace soundgen
