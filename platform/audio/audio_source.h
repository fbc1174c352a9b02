// Plays one clip at a time on the current audio backend. The source keeps the clip's time itself, in
// unscaled frame time, so a clip that does not loop stops at its end on time even when nothing can be
// heard. A source plays only while its object is active and it is enabled; disabling stops it.
#pragma once

#include <memory>

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace engine {

class AudioSource : public Component {
 public:
  const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
  // A different clip stops the one playing.
  void SetClip(std::shared_ptr<AudioClip> clip);
  // Taken at the next Play.
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  // 0 to 1; reaches a sound already playing at once.
  float Volume() const { return volume_; }
  void SetVolume(float volume);
  // Plays the clip the first time the source is enabled.
  bool PlayOnCreation() const { return playOnCreation_; }
  void SetPlayOnCreation(bool play) { playOnCreation_ = play; }

  // Plays the clip from its start, restarting it when it plays already. Nothing without a clip; a
  // warning on an inactive or disabled source.
  void Play();
  void Stop();
  // Holds the time until UnPause; nothing unless the clip is playing.
  void Pause();
  void UnPause();
  // Playing and not paused: started, and not yet at the end of a clip that does not loop.
  bool IsPlaying() const;
  // Seconds into the clip; 0 when stopped or ended.
  float Time() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  enum class State { Stopped, Playing, Paused };
  double Elapsed() const;
  bool Ended() const;
  // The voice, when it belongs to the backend in use.
  AudioBackend::VoiceId LiveVoice() const;

  std::shared_ptr<AudioClip> clip_;
  bool loop_ = false;
  float volume_ = 1;
  bool playOnCreation_ = false;
  bool playedOnCreation_ = false;
  State state_ = State::Stopped;
  bool playingLoop_ = false;  // the loop flag the running sound was started with
  double startedAt_ = 0;      // unscaled frame time when it last started or resumed
  double elapsedBefore_ = 0;  // seconds played before the last pause
  AudioBackend::VoiceId voice_ = 0;
  uint32_t voiceGeneration_ = 0;
};

}  // namespace engine
