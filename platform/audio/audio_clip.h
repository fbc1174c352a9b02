// A sound file of the content folder (WAV or Ogg Vorbis) with its length, loaded once per path and kept.
// The length is read from the file itself, so it is known with or without an audio device.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/audio_backend.h"

namespace engine {

class AudioClip {
 public:
  // The clip at `path`, from the cache when it was loaded before. A relative path is taken from the
  // content folder. Null, with an error naming the file, when it cannot be read or is no supported sound.
  static std::shared_ptr<AudioClip> Load(std::string_view path);
  static void SetContentFolder(std::string folder);
  static const std::string& ContentFolder();

  // The path it was loaded by, and the file that path names.
  const std::string& Path() const { return path_; }
  const std::string& File() const { return file_; }
  // Seconds.
  float Length() const { return length_; }
  int Frequency() const { return frequency_; }
  int Channels() const { return channels_; }

  // The clip on the current backend, loaded there on first use; 0 when the backend cannot play it.
  AudioBackend::ClipId BackendClip() const;

 private:
  std::string path_;
  std::string file_;
  float length_ = 0;
  int frequency_ = 0;
  int channels_ = 0;
  mutable AudioBackend::ClipId backendClip_ = 0;
  mutable uint32_t backendGeneration_ = 0;
};

}  // namespace engine
