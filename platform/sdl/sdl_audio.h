// The audio backend on SDL2_mixer: one chunk per loaded file, a voice per mixer channel. It starts and
// stops SDL's audio subsystem itself.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_backend.h"

struct Mix_Chunk;

namespace engine::sdl {

class SdlAudio final : public AudioBackend {
 public:
  // The mixer on the default device, or, when no device can be opened, the silent backend after one
  // information line saying why.
  static std::unique_ptr<AudioBackend> OpenOrSilent();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  ClipId LoadClip(const std::string& file) override;
  VoiceId Play(ClipId clip, float volume, bool loop) override;
  void Stop(VoiceId voice) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  bool IsPlaying(VoiceId voice) override;

 private:
  SdlAudio() = default;
  // The mixer channel that plays `voice`, or -1 once it has ended or was stopped.
  int ChannelOf(VoiceId voice) const;

  std::vector<Mix_Chunk*> chunks_;  // ClipId n is chunks_[n - 1]
  std::unordered_map<std::string, ClipId> byFile_;
  std::vector<VoiceId> channelVoice_;  // the voice last started on each channel
  VoiceId nextVoice_ = 1;
};

}  // namespace engine::sdl
