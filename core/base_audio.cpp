/*
 * Plays one clip on a borrowed source: PlayClip reserves the source with AudioManager before the
 * load, and the load's callbacks give the reservation back, on success or failure.
 */
#include "core/base_audio.h"

#include "core/addressable_load.h"
#include "core/audio_manager.h"
#include "core/audio_setting.h"

namespace Korvex::Core {

void BaseAudio::PlayClip(engine::AudioSource* source) {
  if (!source || !clipRef.RuntimeKeyIsValid() || !AudioSetting::Instance().IsOn(category)) return;
  AudioManager* manager = AudioManager::Instance();
  if (!manager) return;
  lastSource_ = source;
  const uint64_t reservation = manager->Reserve(*source);
  if (!cacheOperation_.IsValid()) cacheOperation_ = clipRef.LoadAssetAsync();
  // The callbacks hold copies and references only: the owner of this object may be gone by then.
  std::weak_ptr<engine::detail::HandleState<engine::AudioClip>> state = cacheOperation_.State();
  engine::Ref<AudioManager> owner(manager);
  engine::Ref<engine::AudioSource> target(source);
  AddressableLoad::WhenReady<engine::AudioClip>(
      cacheOperation_,
      [state, owner, target, reservation, category = category, volume = volume,
       isLoop = isLoop](engine::AudioClip&) {
        const auto loaded = state.lock();
        // Source or load state may be gone by now; then nothing plays, but the reservation is
        // still freed below.
        if (engine::AudioSource* playing = target.Get(); playing && loaded) {
          playing->SetClip(loaded->result);
          // The category's factor is read after the load: 0.5 x 0.4 gives 0.2, and a category
          // switched off meanwhile gives 0, so the clip plays silently.
          playing->SetVolume(volume * AudioSetting::Instance().GetVolume(category));
          playing->SetLoop(isLoop);
          playing->Play();
        }
        if (owner) owner->FreeNextFrame(reservation);
      },
      "AudioManager", "BaseAudio clip",
      [owner, reservation] {
        // Nothing was started, so there is no frame to wait for.
        if (owner) owner->Free(reservation);
      });
}

void BaseAudio::StopAudio() {
  if (engine::AudioSource* source = lastSource_.Get(); source && source->IsPlaying()) source->Stop();
}

}  // namespace Korvex::Core
