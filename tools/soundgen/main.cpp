// soundgen: writes the game's sounds into a folder (by default content/audio of the source tree).
//   soundgen [folder]
#include <cstdio>
#include <filesystem>
#include <vector>

#include "tools/soundgen/effects.h"
#include "tools/soundgen/music.h"
#include "tools/soundgen/wav_file.h"

int main(int argc, char** argv) {
  const std::filesystem::path folder = argc > 1 ? argv[1] : "content/audio";
  std::error_code error;
  // The error is not looked at here: a folder that could not be made shows up when the first file
  // fails to write.
  std::filesystem::create_directories(folder, error);
  // Every sound is built in memory before the first file is written, with the music last.
  std::vector<soundgen::Sound> sounds = soundgen::Effects::All();
  sounds.push_back(soundgen::Music::Loop());
  for (const soundgen::Sound& sound : sounds) {
    const std::filesystem::path file = folder / sound.file;
    if (!soundgen::WavFile::Write(file, sound)) {
      std::fprintf(stderr, "soundgen: cannot write %s\n", file.c_str());
      // Stops at the first failure; the files already written stay.
      return 1;
    }
    std::printf("%-32s %6.3f s  %d Hz  %d ch\n", sound.file.c_str(), sound.Seconds(), sound.rate,
                sound.channels);
  }
  return 0;
}
