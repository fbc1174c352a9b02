/*
 * Plays sounds and music over audio sources owned by one manager object. A sound goes through
 * Play: its source is chosen and reserved, an entry is tracked in playing_, and the clip's load
 * callback starts it. Music uses two fixed entries that swap roles, so one track can fade in while
 * the other fades out. The static operations find the manager through Instance() and do nothing
 * without it. Definitions can be found by name only after LoadIdentity has completed for them, and
 * changes of the audio settings reach the running entries through RefreshVolumes.
 */
#include "core/audio_manager.h"

#include <algorithm>
#include <string>

#include "core/addressable_load.h"
#include "core/audio_setting.h"
#include "core/kx_logger.h"
#include "core/list_collection_extension.h"
#include "platform/scene/object.h"
#include "platform/scene/time.h"
#include "platform/text/ascii_text.h"

namespace Korvex::Core {

namespace {

constexpr std::string_view kTag = "AudioManager";

unsigned char Folded(char c) { return static_cast<unsigned char>(engine::AsciiText::ToLower(c)); }

template <typename T>
using WeakState = std::weak_ptr<engine::detail::HandleState<T>>;

}  // namespace

bool AudioHandle::IsPlaying() const { return AudioManager::IsHandlePlaying(id_); }

void AudioHandle::Stop(float fadeDuration) const { AudioManager::StopHandle(id_, fadeDuration); }

void PlayingEntry::Apply(const AudioSetting& setting) const {
  // The three factors are kept apart so that a fade and a settings change do not overwrite each
  // other: a base of 0.8, half faded at 0.5, under a setting of 0.5 gives 0.2.
  if (engine::AudioSource* source = Source.Get())
    source->SetVolume(BaseVolume * FadeScale * setting.GetVolume(Category));
}

bool AudioManager::NameLess::operator()(std::string_view a, std::string_view b) const {
  // Names that differ only in letter case are equivalent, so "ButtonClick" and "buttonclick" are
  // the same name in this order.
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return Folded(x) < Folded(y); });
}

// ---- Static operations
// -------------------------------------------------------------------------------------

AudioHandle AudioManager::PlayAudio(const IdentityPtr& identity, bool isRandomClip) {
  AudioManager* manager = Instance();
  if (!manager || !identity) return AudioHandle::None();
  return AudioHandle(manager->Play(identity, isRandomClip));
}

AudioHandle AudioManager::PlayAudio(std::string_view identityName, bool isRandomClip) {
  AudioManager* manager = Instance();
  if (!manager) return AudioHandle::None();
  IdentityPtr identity;
  // A lookup only: this path starts no load, so a name whose definition has not finished loading
  // is an error here.
  if (!manager->FindIdentity(identityName, identity)) {
    KXLogger::Error(kTag, "Không tìm thấy AudioIdentity '" + std::string(identityName) +
                              "'. Đã preload qua AudioDatabase chưa?");
    return AudioHandle::None();
  }
  return AudioHandle(manager->Play(identity, isRandomClip));
}

void AudioManager::PlayAudio(const AudioIdentityReference& reference) {
  AudioManager* manager = Instance();
  if (!manager) return;
  // The definition may arrive after the manager is gone, so the callback holds a Ref and tests it.
  // The sound may start after this call has returned, and the caller gets no handle to it.
  engine::Ref<AudioManager> self(manager);
  manager->LoadIdentity(reference, [self](const IdentityPtr& identity) {
    if (self) self->Play(identity, false);
  });
}

void AudioManager::StopHandle(int32_t id, float fadeDuration) {
  if (AudioManager* manager = Instance()) manager->StopWithFade(manager->FindEntry(id), fadeDuration);
}

bool AudioManager::IsHandlePlaying(int32_t id) {
  AudioManager* manager = Instance();
  if (!manager) return false;
  EntryPtr entry = manager->FindEntry(id);
  return entry && !entry->Cancelled;
}

void AudioManager::StopAudio(const IdentityPtr& identity, float fadeDuration) {
  AudioManager* manager = Instance();
  if (!manager || !identity) return;
  const std::vector<EntryPtr> entries = manager->playing_;
  for (auto it = entries.rbegin(); it != entries.rend(); ++it)
    if ((*it)->Identity == identity) manager->StopWithFade(*it, fadeDuration);
}

void AudioManager::StopAudio(std::string_view identityName, float fadeDuration) {
  AudioManager* manager = Instance();
  IdentityPtr identity;
  if (manager && manager->FindIdentity(identityName, identity)) StopAudio(identity, fadeDuration);
}

bool AudioManager::IsPlaying(const IdentityPtr& identity) {
  AudioManager* manager = Instance();
  if (!manager || !identity) return false;
  return std::any_of(manager->playing_.begin(), manager->playing_.end(),
                     [&](const EntryPtr& entry) { return entry->Identity == identity && !entry->Cancelled; });
}

bool AudioManager::IsPlaying(std::string_view identityName) {
  AudioManager* manager = Instance();
  IdentityPtr identity;
  return manager && manager->FindIdentity(identityName, identity) && IsPlaying(identity);
}

void AudioManager::StopAllSfx() {
  AudioManager* manager = Instance();
  if (!manager) return;
  // StopNow erases from playing_, so the loop runs over a copy. Music is not touched: its two
  // entries are never put in playing_.
  const std::vector<EntryPtr> entries = manager->playing_;
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) manager->StopNow(*it);
  manager->playing_.clear();
}

void AudioManager::PlayMusic(const IdentityPtr& identity, float fadeDuration) {
  if (AudioManager* manager = Instance()) manager->StartMusic(identity, fadeDuration);
}

void AudioManager::StopMusic(float fadeDuration) {
  if (AudioManager* manager = Instance()) manager->StopMusicWithFade(fadeDuration);
}

void AudioManager::PauseMusic() {
  AudioManager* manager = Instance();
  if (!manager || !manager->activeMusic_) return;
  if (engine::AudioSource* source = manager->activeMusic_->Source.Get()) source->Pause();
}

void AudioManager::ResumeMusic() {
  AudioManager* manager = Instance();
  if (!manager || !manager->activeMusic_) return;
  if (engine::AudioSource* source = manager->activeMusic_->Source.Get()) source->UnPause();
}

AudioManager::IdentityPtr AudioManager::CurrentMusic() {
  AudioManager* manager = Instance();
  // Set as soon as music is requested, so this can name a track whose clip is still loading.
  return manager ? manager->currentMusicIdentity_ : nullptr;
}

bool AudioManager::TryGetIdentity(std::string_view name, IdentityPtr& identity) {
  // Cleared first, since FindIdentity leaves its output untouched when it finds nothing.
  identity.reset();
  AudioManager* manager = Instance();
  return manager && manager->FindIdentity(name, identity);
}

void AudioManager::PreloadIdentities() {
  AudioManager* manager = Instance();
  if (!manager || !manager->database) return;
  for (const AudioIdentityReference& reference : manager->database->identityReferences)
    manager->LoadIdentity(reference, {});
}

// ---- Lifetime
// ----------------------------------------------------------------------------------------------

void AudioManager::Awake() {
  MonoSingleton<AudioManager>::Awake();
  // The music source is settled before the other sources are added: GetOrAdd on the same object
  // could otherwise pick one of the effect sources.
  if (!musicSource) musicSource = &GetOrAdd<engine::AudioSource>();
  engine::AudioSource& first = *musicSource;
  engine::AudioSource& second = Owner().Add<engine::AudioSource>();
  for (engine::AudioSource* source : {&first, &second}) {
    source->SetPlayOnCreation(false);
    source->SetLoop(true);
  }
  for (auto [slot, source] : {std::pair{&activeMusic_, &first}, std::pair{&idleMusic_, &second}}) {
    *slot = std::make_shared<PlayingEntry>();
    (*slot)->Source = source;
    (*slot)->Category = AudioCategory::Music;
  }
  // Half the limit is made up front and ChooseSource adds the rest on demand: a maxSource of 9
  // starts with 4, and 1 still starts with 1. The two music sources are not counted.
  const int initial = std::max(1, maxSource / 2);
  for (int i = 0; i < initial; ++i) {
    engine::AudioSource& source = Owner().Add<engine::AudioSource>();
    source.SetPlayOnCreation(false);
    sources_.emplace_back(source);
  }
  if (preloadIdentityOnAwake && database)
    for (const AudioIdentityReference& reference : database->identityReferences) LoadIdentity(reference, {});
}

void AudioManager::OnEnable() {
  AudioSetting& setting = AudioSetting::Instance();
  setting.IsMusicOn.OnValueChange.Add(this, &AudioManager::OnSwitchChanged);
  setting.IsSoundOn.OnValueChange.Add(this, &AudioManager::OnSwitchChanged);
  setting.MusicVolume.OnValueChange.Add(this, &AudioManager::OnVolumeChanged);
  setting.SoundVolume.OnValueChange.Add(this, &AudioManager::OnVolumeChanged);
}

void AudioManager::OnDisable() {
  AudioSetting& setting = AudioSetting::Instance();
  setting.IsMusicOn.OnValueChange.Remove(this, &AudioManager::OnSwitchChanged);
  setting.IsSoundOn.OnValueChange.Remove(this, &AudioManager::OnSwitchChanged);
  setting.MusicVolume.OnValueChange.Remove(this, &AudioManager::OnVolumeChanged);
  setting.SoundVolume.OnValueChange.Remove(this, &AudioManager::OnVolumeChanged);
}

void AudioManager::OnDestroy() {
  for (auto& [key, handle] : identityHandles_)
    if (handle.IsValid()) handle.Release();
  identityHandles_.clear();
  identityByName_.clear();
  for (auto& [key, handle] : clipHandles_)
    if (handle.IsValid()) handle.Release();
  clipHandles_.clear();
  playing_.clear();
}

// ---- Loading
// -----------------------------------------------------------------------------------------------

void AudioManager::LoadIdentity(const AudioIdentityReference& reference,
                                std::function<void(const IdentityPtr&)> onLoaded) {
  if (!reference.RuntimeKeyIsValid()) return;
  const std::string& key = reference.RuntimeKey();
  auto stored = identityHandles_.find(key);
  // One handle is kept per key, so repeated requests share a load; a new load starts only when
  // none is stored or the stored handle is no longer valid.
  if (stored == identityHandles_.end() || !stored->second.IsValid())
    stored = identityHandles_.insert_or_assign(key, reference.LoadAssetAsync()).first;
  // Weak holds: the handle's own completion list must not keep its state alive.
  WeakState<AudioIdentity> state = stored->second.State();
  engine::Ref<AudioManager> self(this);
  AddressableLoad::WhenReady<AudioIdentity>(
      stored->second,
      [self, state, onLoaded = std::move(onLoaded)](AudioIdentity&) {
        std::shared_ptr<engine::detail::HandleState<AudioIdentity>> loaded = state.lock();
        if (!self || !loaded) return;
        // Filed under the definition's own name, not its catalogue key. Of two definitions with
        // the same name the one delivered last stays.
        self->identityByName_.insert_or_assign(loaded->result->name, loaded->result);
        if (onLoaded) onLoaded(loaded->result);
      },
      kTag, key);
}

void AudioManager::LoadClip(const AudioClipReference& reference,
                            std::function<void(std::shared_ptr<engine::AudioClip>)> onLoaded,
                            std::function<void()> onFailed) {
  if (!reference.RuntimeKeyIsValid()) {
    if (onFailed) onFailed();
    return;
  }
  const std::string& key = reference.RuntimeKey();
  auto stored = clipHandles_.find(key);
  // A failed load stays stored and is not tried again.
  if (stored == clipHandles_.end() || !stored->second.IsValid())
    stored = clipHandles_.insert_or_assign(key, reference.LoadAssetAsync()).first;
  WeakState<engine::AudioClip> state = stored->second.State();
  // Either callback may run inside this call when the handle is already done, so callers must have
  // their own state in place first.
  AddressableLoad::WhenReady<engine::AudioClip>(
      stored->second,
      [state, onLoaded = std::move(onLoaded)](engine::AudioClip&) {
        if (auto loaded = state.lock(); loaded && onLoaded) onLoaded(loaded->result);
      },
      kTag, key, std::move(onFailed));
}

bool AudioManager::FindIdentity(std::string_view name, IdentityPtr& identity) const {
  if (name.empty()) return false;
  const auto found = identityByName_.find(name);
  if (found == identityByName_.end() || !found->second) return false;
  identity = found->second;
  return true;
}

// ---- Sounds
// ------------------------------------------------------------------------------------------------

int32_t AudioManager::Play(const IdentityPtr& identity, bool isRandomClip) {
  if (!identity) return 0;
  if (identity->category == AudioCategory::Music) {
    // Music leaves here: -1 asks for the default fade, and 0 comes back because music is not in
    // playing_ and has no handle.
    StartMusic(identity, -1);
    return 0;
  }
  if (!AudioSetting::Instance().IsOn(identity->category)) return 0;
  if (identity->clipRefs.empty()) return 0;
  const AudioClipReference& clipRef = isRandomClip && identity->clipRefs.size() > 1
                                          ? ListCollectionExtension::GetRandom(identity->clipRefs)
                                          : identity->clipRefs.front();
  if (!clipRef.RuntimeKeyIsValid()) return 0;
  // Before a source is chosen: a sound that has ended frees its source and leaves the list, so the list
  // never holds more entries than there are sources, and no old entry points at a source played again.
  SweepFinished();
  engine::AudioSource* source = ChooseSource();
  if (!source) return 0;
  // Reserved and tracked before the load begins. While the clip loads the source is silent, and
  // without the reservation another Play could choose it and SweepFinished would drop the entry.
  const EntryPtr entry = Track(*source, identity, Reserve(*source));
  engine::Ref<AudioManager> self(this);
  LoadClip(
      clipRef,
      [self, entry](std::shared_ptr<engine::AudioClip> clip) {
        if (!self) return;
        engine::AudioSource* target = entry->Source.Get();
        if (entry->Cancelled || !target) {
          // A stopped sound has been freed and untracked by StopNow already; freeing its token
          // again removes nothing. An entry that is not cancelled got here because its source is
          // gone, so it must leave the list as well.
          self->Free(entry->Reservation);
          if (!entry->Cancelled) self->Untrack(entry);
          return;
        }
        target->SetClip(std::move(clip));
        target->SetLoop(entry->Identity->isLoop);
        entry->Apply(AudioSetting::Instance());
        target->Play();
        // The reservation outlasts the start by a frame, so the source stays taken even if it does
        // not report playing at once.
        self->FreeNextFrame(entry->Reservation);
      },
      [self, entry] {
        if (!self) return;
        self->Free(entry->Reservation);
        self->Untrack(entry);
      });
  // A clip that failed before gives up at once: nothing started.
  return std::find(playing_.begin(), playing_.end(), entry) != playing_.end() ? entry->Id : 0;
}

engine::AudioSource* AudioManager::ChooseSource() {
  // Destroyed sources go first, so Get() below gives a live one and the limit counts only sources
  // that exist.
  std::erase_if(sources_, [](const engine::Ref<engine::AudioSource>& source) { return !source; });
  for (const engine::Ref<engine::AudioSource>& ref : sources_) {
    engine::AudioSource* source = ref.Get();
    if (!source->IsPlaying() && !IsReserved(*source)) return source;
  }
  // At the limit there is no source and the sound is dropped: with maxSource 8, eight busy sources
  // refuse a ninth sound.
  if (static_cast<int>(sources_.size()) >= maxSource) return nullptr;
  engine::AudioSource& added = Owner().Add<engine::AudioSource>();
  added.SetPlayOnCreation(false);
  sources_.emplace_back(added);
  return &added;
}

AudioManager::EntryPtr AudioManager::Track(engine::AudioSource& source, const IdentityPtr& identity,
                                           uint64_t reservation) {
  auto entry = std::make_shared<PlayingEntry>();
  entry->Id = nextHandleId_++;
  entry->Identity = identity;
  entry->Source = &source;
  entry->Category = identity->category;
  entry->BaseVolume = identity->volume;
  entry->Reservation = reservation;
  entry->Apply(AudioSetting::Instance());
  playing_.push_back(entry);
  return entry;
}

void AudioManager::SweepFinished() {
  // Backwards, so an erase does not shift entries still to be visited; the test before the
  // decrement lets the unsigned index stop at 0.
  for (size_t i = playing_.size(); i-- > 0;) {
    const engine::AudioSource* source = playing_[i]->Source.Get();
    // A silent but reserved source belongs to a sound whose clip is loading or has just started,
    // so its entry stays.
    if (!source || (!source->IsPlaying() && !IsReserved(*source))) playing_.erase(playing_.begin() + i);
  }
}

void AudioManager::RefreshVolumes() {
  SweepFinished();
  const AudioSetting& setting = AudioSetting::Instance();
  for (const EntryPtr& entry : playing_) entry->Apply(setting);
  if (activeMusic_) activeMusic_->Apply(setting);
  if (idleMusic_) idleMusic_->Apply(setting);
}

void AudioManager::OnSwitchChanged(bool) { RefreshVolumes(); }

void AudioManager::OnVolumeChanged(float) { RefreshVolumes(); }

AudioManager::EntryPtr AudioManager::FindEntry(int32_t id) const {
  // Play returns 0 when it tracks no sound, so such a handle matches nothing.
  if (id <= 0) return nullptr;
  for (const EntryPtr& entry : playing_)
    if (entry->Id == id) return entry;
  return nullptr;
}

void AudioManager::StopWithFade(const EntryPtr& entry, float fade) {
  if (!entry) return;
  const engine::AudioSource* source = entry->Source.Get();
  // The order of the tests matters: the fade routine is started last, only for a positive fade on
  // a playing source. A sound whose clip is still loading is therefore cancelled at once.
  if (fade <= 0 || !source || !source->IsPlaying() || StartRoutine(FadeOut(entry, fade)).Empty())
    StopNow(entry);
}

void AudioManager::StopNow(const EntryPtr& entry) {
  // Marked first: the load callback and FadeOut keep their own pointer to the entry and learn from
  // this flag that it is over.
  entry->Cancelled = true;
  if (engine::AudioSource* source = entry->Source.Get()) {
    if (source->IsPlaying()) source->Stop();
    source->SetClip(nullptr);
  }
  Free(entry->Reservation);
  Untrack(entry);
}

// The pointer must not be a reference to an element of playing_, because erasing moves the
// elements while they are compared with it. FindEntry and the copied lists above give callers a
// pointer of their own.
void AudioManager::Untrack(const EntryPtr& entry) { std::erase(playing_, entry); }

engine::Routine AudioManager::FadeOut(EntryPtr entry, float fade) {
  // Fades from the present level, so a second stop request does not jump back to full volume: from
  // 0.4, half way through, the scale is 0.2. Unscaled time keeps the fade going when game time is
  // slowed or halted.
  const float start = entry->FadeScale;
  float elapsed = 0;
  while (elapsed < fade && !entry->Cancelled) {
    elapsed += engine::Time::UnscaledDeltaTime();
    entry->FadeScale = start * (1 - std::clamp(elapsed / fade, 0.0f, 1.0f));
    entry->Apply(AudioSetting::Instance());
    co_await engine::NextFrame();
  }
  // A sound stopped meanwhile has let its source go, which may play another sound by now.
  if (!entry->Cancelled) StopNow(entry);
}

// ---- Reservations
// ------------------------------------------------------------------------------------------ Each reservation
// has a token of its own, so freeing a sound's reservation late never frees the reservation of the next sound
// on that source.

uint64_t AudioManager::Reserve(engine::AudioSource& source) {
  const uint64_t token = nextReservation_++;
  busySources_.push_back({engine::Ref<engine::AudioSource>(source), token});
  return token;
}

void AudioManager::Free(uint64_t token) {
  std::erase_if(busySources_, [token](const Reservation& reservation) { return reservation.token == token; });
}

void AudioManager::FreeNextFrame(uint64_t token) {
  // If no routine can be started the token is freed at once; otherwise it would stay and keep its
  // source from being chosen again.
  if (StartRoutine(FreeAfterFrame(token)).Empty()) Free(token);
}

engine::Routine AudioManager::FreeAfterFrame(uint64_t token) {
  co_await engine::NextFrame();
  Free(token);
}

bool AudioManager::IsReserved(const engine::AudioSource& source) const {
  return std::any_of(busySources_.begin(), busySources_.end(),
                     [&](const Reservation& reservation) { return reservation.source.Get() == &source; });
}

// ---- Music
// -------------------------------------------------------------------------------------------------

void AudioManager::StartMusic(const IdentityPtr& identity, float fade) {
  if (!identity || !musicSource || identity->clipRefs.empty()) return;
  const engine::AudioSource* active = activeMusic_ ? activeMusic_->Source.Get() : nullptr;
  if (identity == currentMusicIdentity_ && active && active->IsPlaying()) return;
  currentMusicIdentity_ = identity;
  // A negative fade stands for the default; 0 is kept and means a change without a fade.
  if (fade < 0) fade = defaultMusicFade;
  engine::Ref<AudioManager> self(this);
  const float volume = identity->volume;
  LoadClip(identity->clipRefs.front(),
           [self, volume, fade](std::shared_ptr<engine::AudioClip> clip) {
             if (self) self->SwapMusic(clip, volume, fade);
           },
           {});
}

void AudioManager::SwapMusic(const std::shared_ptr<engine::AudioClip>& clip, float baseVolume, float fade) {
  if (!clip) return;
  // The new track takes the idle source while the old one plays on, now as idleMusic_. When a
  // change from A to B at 0.3 is interrupted by C, C takes the source of A and B fades out from
  // 0.3.
  std::swap(activeMusic_, idleMusic_);
  PlayingEntry& incoming = *activeMusic_;
  incoming.BaseVolume = baseVolume;
  // Set and applied before Play, so that a track that is to fade in does not begin at full volume.
  incoming.FadeScale = fade > 0 ? 0 : 1;
  if (engine::AudioSource* source = incoming.Source.Get()) {
    source->SetClip(clip);
    source->SetLoop(true);
    incoming.Apply(AudioSetting::Instance());
    source->Play();
  }
  StopRoutine(musicFadeRoutine_);
  if (fade > 0) musicFadeRoutine_ = StartRoutine(CrossFade(activeMusic_, idleMusic_, fade));
  if (musicFadeRoutine_.Empty()) {
    incoming.FadeScale = 1;
    incoming.Apply(AudioSetting::Instance());
    StopMusicNow(*idleMusic_);
  }
}

void AudioManager::StopMusicNow(PlayingEntry& entry) {
  if (engine::AudioSource* source = entry.Source.Get()) {
    source->Stop();
    source->SetClip(nullptr);
  }
  entry.FadeScale = 1;
}

void AudioManager::StopMusicWithFade(float fade) {
  // Forgotten at once, not after the fade, so that StartMusic accepts the same track again while
  // it is still fading out.
  currentMusicIdentity_.reset();
  StopRoutine(musicFadeRoutine_);
  if (!activeMusic_) return;
  // A track on its way out in a cross-fade is cut here; only the active one gets the fade.
  StopMusicNow(*idleMusic_);
  if (fade > 0) musicFadeRoutine_ = StartRoutine(MusicFadeOut(activeMusic_, fade));
  if (musicFadeRoutine_.Empty()) StopMusicNow(*activeMusic_);
}

engine::Routine AudioManager::CrossFade(EntryPtr incoming, EntryPtr outgoing, float duration) {
  const float outStart = outgoing ? outgoing->FadeScale : 0;
  float elapsed = 0;
  while (elapsed < duration) {
    elapsed += engine::Time::UnscaledDeltaTime();
    // Linear in both directions: 0.5 s into a 2 s fade, t is 0.25, the incoming scale 0.25 and an
    // outgoing track that began at 1 is at 0.75.
    const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
    incoming->FadeScale = t;
    incoming->Apply(AudioSetting::Instance());
    if (outgoing) {
      outgoing->FadeScale = outStart * (1 - t);
      outgoing->Apply(AudioSetting::Instance());
    }
    // A positive duration makes the loop wait at least once, so Clear below runs after the caller
    // has stored the routine; cleared earlier, the field would be overwritten with a finished one.
    co_await engine::NextFrame();
  }
  incoming->FadeScale = 1;
  incoming->Apply(AudioSetting::Instance());
  if (outgoing) StopMusicNow(*outgoing);
  musicFadeRoutine_.Clear();
}

engine::Routine AudioManager::MusicFadeOut(EntryPtr entry, float fade) {
  const float start = entry->FadeScale;
  float elapsed = 0;
  while (elapsed < fade) {
    elapsed += engine::Time::UnscaledDeltaTime();
    entry->FadeScale = start * (1 - std::clamp(elapsed / fade, 0.0f, 1.0f));
    entry->Apply(AudioSetting::Instance());
    co_await engine::NextFrame();
  }
  // SwapMusic and StopMusicWithFade stop this routine in the same call in which they take over the
  // music entries, so a fade that gets here still has its own track to stop.
  StopMusicNow(*entry);
  musicFadeRoutine_.Clear();
}

}  // namespace Korvex::Core
