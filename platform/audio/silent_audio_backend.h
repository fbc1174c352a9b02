// The backend without a device: it loads nothing and plays nothing. Sources on it still keep time.
#pragma once

#include "platform/audio/audio_backend.h"

namespace engine {

class SilentAudioBackend final : public AudioBackend {
 public:
  ClipId LoadClip(const std::string&) override { return 0; }
  VoiceId Play(ClipId, float, bool) override { return 0; }
  void Stop(VoiceId) override {}
  void Pause(VoiceId) override {}
  void Resume(VoiceId) override {}
  void SetVolume(VoiceId, float) override {}
  bool IsPlaying(VoiceId) override { return false; }
};

}  // namespace engine
