// What audio sources play through: a device that loads clips and plays them on voices. One backend is
// current at a time; without a device it is the silent backend, and sources keep their own time, so
// sounds still end when their clips would. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class AudioBackend {
 public:
  // 0 stands for none: a clip the backend could not load, or a sound it could not start.
  using ClipId = uint32_t;
  using VoiceId = uint64_t;

  virtual ~AudioBackend() = default;

  // Loads the sound file at `file` (once per file); 0 when it cannot.
  virtual ClipId LoadClip(const std::string& file) = 0;
  // Starts a clip on a free voice at `volume` (0 to 1), looping until stopped when asked; 0 when no
  // voice is free. A voice of a sound that ended or was stopped is never reused under the same id.
  virtual VoiceId Play(ClipId clip, float volume, bool loop) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void Pause(VoiceId voice) = 0;
  virtual void Resume(VoiceId voice) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  // The voice is sounding: started, not ended, stopped or paused.
  virtual bool IsPlaying(VoiceId voice) = 0;

  // The backend in use; the silent one until another is installed.
  static AudioBackend& Current();
  // Replaces the backend in use (null installs the silent one). Clips load again on the new backend;
  // sounds of the old one are gone with it.
  static void Install(std::unique_ptr<AudioBackend> backend);
  // Changes with every Install, so clip and voice ids of an earlier backend are known to be stale.
  static uint32_t Generation();
};

}  // namespace engine
