#include "platform/audio/audio_backend.h"

#include "platform/audio/silent_audio_backend.h"

namespace engine {

namespace {
struct Installed {
  std::unique_ptr<AudioBackend> backend;
  uint32_t generation = 1;
};

Installed& State() {
  // Never destroyed: sources may still stop their sounds from static destructors of other rows.
  static Installed* state = new Installed;
  return *state;
}
}  // namespace

AudioBackend& AudioBackend::Current() {
  auto& state = State();
  if (!state.backend) state.backend = std::make_unique<SilentAudioBackend>();
  return *state.backend;
}

void AudioBackend::Install(std::unique_ptr<AudioBackend> backend) {
  auto& state = State();
  state.backend.reset();  // the old device closes before the new one takes over
  state.backend = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
  ++state.generation;
}

uint32_t AudioBackend::Generation() { return State().generation; }

}  // namespace engine
