// Plays every sound and the music. Sounds are sound definitions (AudioIdentity) loaded ahead of use from
// the database and found by name; each plays on one of a small set of audio sources of the manager's
// object and is tracked under a handle id that is never reused. The music plays on two looping sources
// that cross-fade. Every volume set is the sound's own volume times a fade factor times the category
// volume of AudioSetting, and volumes are set again whenever one of those settings changes.
//
// A scene singleton. The static operations act on the instance, making one when none exists; while the
// application quits there is none, and they do nothing and return nothing. Fades count real time.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/audio_category.h"
#include "core/audio_database.h"
#include "core/audio_identity.h"
#include "core/mono_singleton.h"
#include "platform/audio/audio_source.h"
#include "platform/content/handle.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

namespace Korvex::Core {

class AudioSetting;

// A tracked sound, by id; id 0 (None) is no sound.
class AudioHandle {
 public:
  AudioHandle() = default;
  explicit AudioHandle(int32_t id) : id_(id) {}
  static AudioHandle None() { return {}; }

  int32_t Id() const { return id_; }
  bool IsValid() const { return id_ > 0; }
  bool IsPlaying() const;
  void Stop(float fadeDuration = 0) const;

  bool operator==(const AudioHandle&) const = default;

 private:
  int32_t id_ = 0;
};

// One tracked sound, or one of the two music slots (id 0, no definition, category Music).
struct PlayingEntry {
  int32_t Id = 0;
  std::shared_ptr<AudioIdentity> Identity;
  engine::Ref<engine::AudioSource> Source;
  AudioCategory Category = AudioCategory::Sfx;
  float BaseVolume = 1;
  float FadeScale = 1;
  bool Cancelled = false;
  // The reservation of the source made for this sound, freed when it starts or stops.
  uint64_t Reservation = 0;

  // Sets the source's volume to BaseVolume x FadeScale x the category's volume; nothing without a source.
  void Apply(const AudioSetting& setting) const;
};

class AudioManager : public MonoSingleton<AudioManager> {
 public:
  using IdentityPtr = std::shared_ptr<AudioIdentity>;

  // Set when the manager is built; the defaults are those of a manager made on demand.
  // The first music source; unset, the audio source of the manager's own object (added when it has none).
  engine::Ref<engine::AudioSource> musicSource;
  // Most sound sources: half of them exist from the start, the rest are added when all are busy.
  int maxSource = 16;
  bool preloadIdentityOnAwake = true;
  // The definitions to load ahead of use; a configuration asset that lives as long as the process.
  const AudioDatabase* database = nullptr;
  float defaultMusicFade = 0.5f;

  // Plays the definition (a random one of its clips when asked); None when nothing started. A music
  // definition goes to PlayMusic and gives None. The sound has started before this returns when its clip
  // was loaded before.
  static AudioHandle PlayAudio(const IdentityPtr& identity, bool isRandomClip = false);
  // The same for a loaded definition found by name; a name with no loaded definition logs an error.
  static AudioHandle PlayAudio(std::string_view identityName, bool isRandomClip = false);
  // Loads the definition when needed, then plays its first clip.
  static void PlayAudio(const AudioIdentityReference& reference);

  static void StopHandle(int32_t id, float fadeDuration = 0);
  // True while the sound is tracked and not stopped: during a fade-out, and after its clip has ended until
  // the next sound starts.
  static bool IsHandlePlaying(int32_t id);
  // Stops every tracked sound of the definition; a name with no loaded definition does nothing.
  static void StopAudio(const IdentityPtr& identity, float fadeDuration = 0);
  static void StopAudio(std::string_view identityName, float fadeDuration = 0);
  static bool IsPlaying(const IdentityPtr& identity);
  static bool IsPlaying(std::string_view identityName);
  // Stops every sound at once; the music goes on.
  static void StopAllSfx();

  // Cross-fades to the definition's first clip, over `fadeDuration` seconds (negative: defaultMusicFade).
  // Nothing when that definition is already the music and plays. The music switch is not asked: music
  // plays at volume 0 while it is off.
  static void PlayMusic(const IdentityPtr& identity, float fadeDuration = -1);
  static void StopMusic(float fadeDuration = 0);
  static void PauseMusic();
  static void ResumeMusic();
  // The music last asked for; none after StopMusic.
  static IdentityPtr CurrentMusic();

  // A loaded definition by name, ignoring case.
  static bool TryGetIdentity(std::string_view name, IdentityPtr& identity);
  static void PreloadIdentities();

  // How many sounds are tracked and sources reserved; neither ever exceeds maxSource.
  size_t TrackedCount() const { return playing_.size(); }
  size_t ReservedCount() const { return busySources_.size(); }
  size_t SourceCount() const { return sources_.size(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class BaseAudio;
  using EntryPtr = std::shared_ptr<PlayingEntry>;
  struct Reservation {
    engine::Ref<engine::AudioSource> source;
    uint64_t token = 0;
  };
  // Names compared ordinally, ignoring the case of ASCII letters.
  struct NameLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
  };

  int32_t Play(const IdentityPtr& identity, bool isRandomClip);
  void LoadIdentity(const AudioIdentityReference& reference,
                    std::function<void(const IdentityPtr&)> onLoaded);
  void LoadClip(const AudioClipReference& reference,
                std::function<void(std::shared_ptr<engine::AudioClip>)> onLoaded,
                std::function<void()> onFailed);
  bool FindIdentity(std::string_view name, IdentityPtr& identity) const;

  engine::AudioSource* ChooseSource();
  EntryPtr Track(engine::AudioSource& source, const IdentityPtr& identity, uint64_t reservation);
  void SweepFinished();
  void RefreshVolumes();
  void OnSwitchChanged(bool);
  void OnVolumeChanged(float);
  EntryPtr FindEntry(int32_t id) const;
  void StopWithFade(const EntryPtr& entry, float fade);
  void StopNow(const EntryPtr& entry);
  void Untrack(const EntryPtr& entry);

  uint64_t Reserve(engine::AudioSource& source);
  void Free(uint64_t token);
  // Frees the reservation one frame later, on a routine of the manager.
  void FreeNextFrame(uint64_t token);
  bool IsReserved(const engine::AudioSource& source) const;

  void StartMusic(const IdentityPtr& identity, float fade);
  void SwapMusic(const std::shared_ptr<engine::AudioClip>& clip, float baseVolume, float fade);
  void StopMusicNow(PlayingEntry& entry);
  void StopMusicWithFade(float fade);

  engine::Routine FadeOut(EntryPtr entry, float fade);
  engine::Routine CrossFade(EntryPtr incoming, EntryPtr outgoing, float duration);
  engine::Routine MusicFadeOut(EntryPtr entry, float fade);
  engine::Routine FreeAfterFrame(uint64_t token);

  std::vector<engine::Ref<engine::AudioSource>> sources_;
  std::vector<Reservation> busySources_;
  std::vector<EntryPtr> playing_;
  int32_t nextHandleId_ = 1;
  uint64_t nextReservation_ = 1;
  std::map<std::string, engine::Handle<engine::AudioClip>, std::less<>> clipHandles_;
  std::map<std::string, engine::Handle<AudioIdentity>, std::less<>> identityHandles_;
  std::map<std::string, IdentityPtr, NameLess> identityByName_;
  EntryPtr activeMusic_;
  EntryPtr idleMusic_;
  IdentityPtr currentMusicIdentity_;
  engine::RoutineHandle musicFadeRoutine_;
};

}  // namespace Korvex::Core
