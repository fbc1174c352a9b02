/*
 * Plays decoded sounds on mixer channels and hands out voice numbers in place of channel numbers.
 * Channels are reused while voice numbers count upwards, so a caller holding the number of an
 * ended sound cannot stop or change the sound that took over its channel. Play records the new
 * voice in channelVoice_, and the later controls look their channel up there through ChannelOf,
 * doing nothing when it finds none. Zero stands for failure in both clip and voice numbers.
 */
#include "platform/sdl/sdl_audio.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include "platform/audio/silent_audio_backend.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"

namespace engine::sdl {

namespace {

constexpr int kFirstChannels = 32;
constexpr size_t kMostChannels = 256;

int MixVolume(float volume) {
  // NaN is turned into silence first, because std::clamp would let it through. A volume of 0.5
  // becomes 64 of the mixer's 128 steps.
  return RoundToInt(std::clamp(std::isnan(volume) ? 0.0f : volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

void QuitAudio() {
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

}  // namespace

std::unique_ptr<AudioBackend> SdlAudio::OpenOrSilent() {
  // SIGINT and SIGTERM stay with the game's own quit handling, whichever SDL subsystem starts first.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Info(fmt::format("No audio device ({}); the game runs silently", SDL_GetError()));
    return std::make_unique<SilentAudioBackend>();
  }
  // Ogg Vorbis support is loaded on demand; WAV needs nothing.
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Info(fmt::format("No audio device ({}); the game runs silently", Mix_GetError()));
    // No SdlAudio exists yet whose destructor would do this, so the steps taken so far are undone
    // here.
    Mix_Quit();
    QuitAudio();
    return std::make_unique<SilentAudioBackend>();
  }
  std::unique_ptr<SdlAudio> audio(new SdlAudio);
  // The table takes its size from the number of channels the mixer reports, so that both agree.
  audio->channelVoice_.assign(Mix_AllocateChannels(kFirstChannels), 0);
  return audio;
}

SdlAudio::~SdlAudio() {
  // Channels are halted before their chunks are freed, and the chunks are freed while the mixer is
  // still open.
  Mix_HaltChannel(-1);
  for (Mix_Chunk* chunk : chunks_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  QuitAudio();
}

AudioBackend::ClipId SdlAudio::LoadClip(const std::string& file) {
  if (auto it = byFile_.find(file); it != byFile_.end()) return it->second;
  Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
  if (!chunk) {
    // Kept as failed: asking again gives the same answer without another error.
    Log::Error(fmt::format("Sound '{}' cannot be decoded: {}", file, Mix_GetError()));
    byFile_.emplace(file, 0);
    return 0;
  }
  chunks_.push_back(chunk);
  ClipId id = static_cast<ClipId>(chunks_.size());
  byFile_.emplace(file, id);
  return id;
}

int SdlAudio::ChannelOf(VoiceId voice) const {
  if (voice == 0) return -1;
  // An entry outlives its sound, so a match counts only while the channel is still playing or
  // paused.
  for (size_t c = 0; c < channelVoice_.size(); ++c)
    if (channelVoice_[c] == voice) return Mix_Playing(static_cast<int>(c)) ? static_cast<int>(c) : -1;
  return -1;
}

AudioBackend::VoiceId SdlAudio::Play(ClipId clip, float volume, bool loop) {
  if (clip == 0 || clip > chunks_.size()) return 0;
  // A channel is free once its sound has ended; paused channels still count as playing.
  int channel = -1;
  for (size_t c = 0; c < channelVoice_.size() && channel < 0; ++c)
    if (!Mix_Playing(static_cast<int>(c))) channel = static_cast<int>(c);
  if (channel < 0) {
    if (channelVoice_.size() >= kMostChannels) return 0;
    channel = static_cast<int>(channelVoice_.size());
    // Doubling goes 32, 64, 128, 256. With 32 busy channels the new sound takes channel 32, the
    // first one added; if the mixer added none, Play gives up below.
    channelVoice_.resize(Mix_AllocateChannels(static_cast<int>(channelVoice_.size()) * 2), 0);
    if (channel >= static_cast<int>(channelVoice_.size())) return 0;
  }
  // The volume is set first so the sound never starts at the channel's previous level.
  Mix_Volume(channel, MixVolume(volume));
  if (Mix_PlayChannel(channel, chunks_[clip - 1], loop ? -1 : 0) < 0) {
    Log::Error(fmt::format("A sound cannot start: {}", Mix_GetError()));
    return 0;
  }
  VoiceId voice = nextVoice_++;
  channelVoice_[channel] = voice;
  return voice;
}

void SdlAudio::Stop(VoiceId voice) {
  int channel = ChannelOf(voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  channelVoice_[channel] = 0;
}

void SdlAudio::Pause(VoiceId voice) {
  if (int channel = ChannelOf(voice); channel >= 0) Mix_Pause(channel);
}

void SdlAudio::Resume(VoiceId voice) {
  if (int channel = ChannelOf(voice); channel >= 0) Mix_Resume(channel);
}

void SdlAudio::SetVolume(VoiceId voice, float volume) {
  if (int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

bool SdlAudio::IsPlaying(VoiceId voice) {
  int channel = ChannelOf(voice);
  // ChannelOf also finds paused voices, which Resume depends on, so pausing is ruled out
  // separately here.
  return channel >= 0 && !Mix_Paused(channel);
}

}  // namespace engine::sdl
