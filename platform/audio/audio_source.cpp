/*
 * Keeps a stopped, playing or paused state timed by the unscaled frame clock, and passes each
 * change on to a backend voice when there is one. Timing never depends on the voice, so a source
 * without one still runs and ends. Voice ids are used through LiveVoice, which hides those of a
 * replaced backend.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"

namespace engine {

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip == clip_) return;
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  // clamp would let NaN through, so it is turned into silence first.
  volume_ = std::isnan(volume) ? 0 : std::clamp(volume, 0.0f, 1.0f);
  if (AudioBackend::VoiceId voice = LiveVoice()) AudioBackend::Current().SetVolume(voice, volume_);
}

AudioBackend::VoiceId AudioSource::LiveVoice() const {
  return voiceGeneration_ == AudioBackend::Generation() ? voice_ : 0;
}

double AudioSource::Elapsed() const {
  // A source that played 2 seconds before a pause, resumed at 10 and is asked at 11.5 gives 3.5.
  if (state_ == State::Playing) return elapsedBefore_ + (engine::Time::UnscaledNow() - startedAt_);
  return elapsedBefore_;
}

// The end is worked out on each query; state_ stays Playing after a clip runs out, until Stop or
// Play.
bool AudioSource::Ended() const {
  return state_ != State::Stopped && !playingLoop_ && clip_ && Elapsed() >= clip_->Length();
}

bool AudioSource::IsPlaying() const { return state_ == State::Playing && !Ended(); }

float AudioSource::Time() const {
  if (state_ == State::Stopped || Ended() || !clip_) return 0;
  double t = Elapsed();
  // 7.5 seconds into a looping 3-second clip reads as 1.5.
  if (playingLoop_ && clip_->Length() > 0) t = std::fmod(t, static_cast<double>(clip_->Length()));
  return static_cast<float>(t);
}

void AudioSource::Play() {
  if (!clip_) return;
  if (!IsActiveAndEnabled()) {
    Log::Warning(
        fmt::format("AudioSource on '{}' cannot play while it is inactive or disabled", Owner().Path()));
    return;
  }
  Stop();
  state_ = State::Playing;
  playingLoop_ = loop_;
  startedAt_ = engine::Time::UnscaledNow();
  elapsedBefore_ = 0;
  voiceGeneration_ = AudioBackend::Generation();
  AudioBackend::ClipId clip = clip_->BackendClip();
  voice_ = clip ? AudioBackend::Current().Play(clip, volume_, loop_) : 0;
}

void AudioSource::Stop() {
  if (AudioBackend::VoiceId voice = LiveVoice()) AudioBackend::Current().Stop(voice);
  voice_ = 0;
  state_ = State::Stopped;
  elapsedBefore_ = 0;
}

void AudioSource::Pause() {
  if (!IsPlaying()) return;
  // Must come before the state changes, because Elapsed counts the running stretch only while
  // Playing.
  elapsedBefore_ = Elapsed();
  state_ = State::Paused;
  if (AudioBackend::VoiceId voice = LiveVoice()) AudioBackend::Current().Pause(voice);
}

void AudioSource::UnPause() {
  if (state_ != State::Paused) return;
  state_ = State::Playing;
  startedAt_ = engine::Time::UnscaledNow();
  if (AudioBackend::VoiceId voice = LiveVoice()) AudioBackend::Current().Resume(voice);
}

void AudioSource::OnEnable() {
  if (playOnCreation_ && !playedOnCreation_) {
    // Stays set, so enabling the source again does not replay the clip.
    playedOnCreation_ = true;
    Play();
  }
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
