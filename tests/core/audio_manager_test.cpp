/*
 * Runs the audio manager through its static calls, steps World by hand, and inspects the
 * AudioSource components on the manager's object to see which clip sounds and how loud. A play
 * request reserves a source first, a clip not loaded yet arrives on a later tick, and the handle
 * stays alive until the sound ends or is stopped. The counts of tracked sounds and reserved
 * sources show whether anything is left behind. Music takes its own path, with cross-fades and no
 * valid handle. The last test uses the game's own sound database instead of definitions built in
 * code.
 */
#include "core/audio_manager.h"

#include <set>

#include "core/addressable_data_holder.h"
#include "core/audio_setting.h"
#include "core/mono_singleton_session.h"
#include "platform/base/random.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"
#include "tests/core/core_test_fixture.h"

namespace Korvex::Core::tests {
namespace {

using engine::AudioSource;
using engine::LogKind;
using engine::World;
using IdentityPtr = AudioManager::IdentityPtr;

constexpr float kFrame = 1 / 60.f;
// Clips of the game's content: a 0.07 s click, a 0.2 s swish in three takes, 0.8 s and 0.95 s effects,
// the 32 s music.
constexpr const char* kClick = "audio/button_click.wav";
constexpr const char* kDoor = "audio/sfx_open_door.wav";
constexpr const char* kFanfare = "audio/sfx_level_rarity_complete.wav";
constexpr const char* kMusic = "audio/bgr_music.wav";

// Builds a definition in code, so a test needs no database. The order of the clips is kept and
// matters, because a play that is not random takes the first one.
IdentityPtr Identity(std::string name, AudioCategory category, std::vector<std::string> clips,
                     float volume = 1, bool loop = false) {
  auto identity = std::make_shared<AudioIdentity>();
  identity->name = std::move(name);
  identity->category = category;
  for (std::string& clip : clips) identity->clipRefs.emplace_back(std::move(clip));
  identity->volume = volume;
  identity->isLoop = loop;
  return identity;
}

class AudioManagerTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    MonoSingletonSession::BeginSession();
  }

  static void Frames(int count) {
    for (int i = 0; i < count; ++i) World::Tick(kFrame);
  }
  // Adding 0.5 rounds to the nearest frame: 0.2 s is 12 frames, and without it a quotient just
  // below 12 would be cut to 11.
  static void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

  // Dereferences the instance without a check, so it must not be used after NotifyQuit, when no
  // manager is made.
  static AudioManager& Manager() { return *AudioManager::Instance(); }
  // The sources of the manager's object that play a clip whose path ends with `clip`.
  static std::vector<AudioSource*> Playing(std::string_view clip = "") {
    std::vector<AudioSource*> out;
    // Every path ends with the empty string, so Playing() without an argument lists every sounding
    // source. A source still waiting for its clip is not in the list.
    for (AudioSource* source : Manager().Owner().GetAll<AudioSource>())
      if (source->IsPlaying() && source->Clip() && source->Clip()->Path().ends_with(clip))
        out.push_back(source);
    return out;
  }
  // Null means none or more than one, so a non-null result proves that exactly one source plays
  // the clip.
  static AudioSource* PlayingOne(std::string_view clip) {
    std::vector<AudioSource*> found = Playing(clip);
    return found.size() == 1 ? found.front() : nullptr;
  }
};

// The list of tracked sounds once grew by one entry for every sound that played on the first free source.
TEST_F(AudioManagerTest, AHundredThousandSoundsKeepTheListsWithinTheSources) {
  const IdentityPtr click = Identity("Click", AudioCategory::Ui, {kClick});
  const IdentityPtr swish = Identity(
      "Swish", AudioCategory::Sfx,
      {"audio/sfx_attack_melee_1.wav", "audio/sfx_attack_melee_2.wav", "audio/sfx_attack_melee_3.wav"});
  const size_t voices = static_cast<size_t>(Manager().maxSource);
  int started = 0;
  for (int sound = 0; sound < 100000; ++sound) {
    // Every fourth sound is the swish, the others are clicks, and a tick follows each second
    // sound. Per frame that starts half a swish of 12 frames and one and a half clicks of about 4
    // frames, which keeps about 12 of the 16 sources busy.
    const AudioHandle handle = AudioManager::PlayAudio(sound % 4 ? click : swish, true);
    started += handle.IsValid();
    // Checked after each sound and not just at the end, so a failure names the sound at which a
    // list outgrew the sources.
    ASSERT_LE(Manager().TrackedCount(), voices) << "after sound " << sound;
    ASSERT_LE(Manager().ReservedCount(), voices) << "after sound " << sound;
    if (sound % 2 == 1) World::Tick(kFrame);
  }
  EXPECT_LE(Manager().SourceCount(), voices);
  EXPECT_GT(started, 99000);  // two sounds a frame fit in the sources nearly always
  // Half a second outlasts the longest of these clips, so all have ended; the next play must leave
  // only itself in the list.
  Seconds(0.5f);
  AudioManager::PlayAudio(click);
  EXPECT_EQ(Manager().TrackedCount(), 1u);
}

TEST_F(AudioManagerTest, HalfTheSourcesExistFromTheStartAndTheRestAreAddedWhenAllAreBusy) {
  // Looping keeps each source busy for the whole test, which forces the manager to add the
  // remaining ones.
  const IdentityPtr loop = Identity("Loop", AudioCategory::Sfx, {kDoor}, 1, true);
  EXPECT_EQ(Manager().SourceCount(), 8u);
  std::set<int32_t> ids;
  for (int i = 0; i < 8; ++i) ids.insert(AudioManager::PlayAudio(loop).Id());
  EXPECT_EQ(Manager().SourceCount(), 8u);
  for (int i = 0; i < 8; ++i) ids.insert(AudioManager::PlayAudio(loop).Id());
  EXPECT_EQ(Manager().SourceCount(), 16u);
  // A repeated id would make the set smaller than the number of sounds started.
  EXPECT_EQ(ids.size(), 16u);
  EXPECT_EQ(ids.count(0), 0u);
  // No tick has run yet, so no clip has arrived: a source that is merely reserved already counts
  // as busy. The same request is refused again below, once all sixteen sound.
  EXPECT_FALSE(AudioManager::PlayAudio(loop).IsValid());
  Frames(2);
  EXPECT_EQ(Playing(kDoor).size(), 16u);
  EXPECT_FALSE(AudioManager::PlayAudio(loop).IsValid());
  EXPECT_TRUE(AudioManager::IsPlaying(loop));
}

TEST_F(AudioManagerTest, AnEndedSoundsHandleNeverReachesTheNextSoundOnItsSource) {
  const IdentityPtr click = Identity("Click", AudioCategory::Ui, {kClick});
  const IdentityPtr door = Identity("Door", AudioCategory::Sfx, {kDoor});
  const AudioHandle first = AudioManager::PlayAudio(click);
  Seconds(0.2f);  // the click has ended on the first source
  const AudioHandle second = AudioManager::PlayAudio(door);
  Frames(1);
  EXPECT_FALSE(first.IsPlaying());
  // This handle still names the click, so stopping it must leave the door on that source alone.
  first.Stop();
  EXPECT_TRUE(second.IsPlaying());
  EXPECT_NE(PlayingOne(kDoor), nullptr);

  // A sound stopped in the frame its clip started lets its source go; a late release of that start must
  // not free the source for a third sound while the second one's clip is still on its way.
  AudioManager::PlayAudio(click);
  AudioManager::StopAllSfx();
  // Set after the click and the door have loaded, so only the fanfare is slow. It is still loading
  // when the door asks for a source one frame later, and has arrived after four more; both
  // sounding at the end shows that they got different sources.
  engine::Content::SetLatencyFrames(3);
  AudioManager::PlayAudio(Identity("Fanfare", AudioCategory::Sfx, {kFanfare}));
  Frames(1);
  AudioManager::PlayAudio(door);
  Frames(4);
  EXPECT_NE(PlayingOne(kFanfare), nullptr);
  EXPECT_NE(PlayingOne(kDoor), nullptr);
}

TEST_F(AudioManagerTest, ASoundStoppedBeforeItsClipArrivesNeverSounds) {
  const AudioHandle handle = AudioManager::PlayAudio(Identity("Door", AudioCategory::Sfx, {kDoor}));
  ASSERT_TRUE(handle.IsValid());
  // A handle counts as playing from the request on, while its clip is still loading.
  EXPECT_TRUE(handle.IsPlaying());
  EXPECT_EQ(Manager().ReservedCount(), 1u);
  handle.Stop(1);  // not sounding yet: stopped at once, whatever the fade
  EXPECT_FALSE(handle.IsPlaying());
  EXPECT_EQ(Manager().ReservedCount(), 0u);
  // Stopping the sound came before the clip's arrival. These frames give the clip time to come in,
  // and it must find nothing to start.
  Frames(3);
  EXPECT_TRUE(Playing().empty());
  EXPECT_EQ(Manager().TrackedCount(), 0u);
}

TEST_F(AudioManagerTest, AFadeOutCountsRealTimeAndKeepsTheHandlePlayingUntilItEnds) {
  // The door clip is shorter than the fade, so it loops; otherwise it could end by itself and hide
  // a fade that doesn't stop the sound.
  const AudioHandle handle =
      AudioManager::PlayAudio(Identity("Door", AudioCategory::Sfx, {kDoor}, 0.8f, true));
  Frames(1);
  AudioSource* source = PlayingOne(kDoor);
  ASSERT_NE(source, nullptr);
  EXPECT_FLOAT_EQ(source->Volume(), 0.8f);
  // With game time standing still, a fade counted in scaled time would stay at 0.8 forever.
  engine::Time::SetTimeScale(0);
  AudioManager::StopHandle(handle.Id(), 1);
  Seconds(0.5f);
  EXPECT_TRUE(handle.IsPlaying());
  // Halfway through the one-second fade: 0.8 * (1 - 0.5) = 0.4. One frame changes the level by
  // about 0.013, so the tolerance allows for two frames.
  EXPECT_NEAR(source->Volume(), 0.4f, 0.03f);
  Seconds(0.55f);
  EXPECT_FALSE(handle.IsPlaying());
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(Manager().TrackedCount(), 0u);
}

TEST_F(AudioManagerTest, SwitchesAndVolumesReachWhatPlaysWithoutARestart) {
  AudioSetting& setting = AudioSetting::Instance();
  const IdentityPtr door = Identity("Door", AudioCategory::Sfx, {kDoor}, 0.5f, true);
  setting.IsSoundOn.SetValue(false);
  // Effects are refused while their switch is off, not muted, so switching sound on again brings
  // nothing back and the door has to be requested anew.
  EXPECT_FALSE(AudioManager::PlayAudio(door).IsValid());
  EXPECT_EQ(Manager().TrackedCount(), 0u);
  setting.IsSoundOn.SetValue(true);
  AudioManager::PlayAudio(door);

  // Music switched off still plays, silently.
  setting.IsMusicOn.SetValue(false);
  AudioManager::PlayMusic(Identity("Music", AudioCategory::Music, {kMusic}, 0.6f), 0);
  Frames(1);
  AudioSource* music = PlayingOne(kMusic);
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->Volume(), 0);
  Seconds(0.5f);
  setting.IsMusicOn.SetValue(true);
  EXPECT_FLOAT_EQ(music->Volume(), 0.6f);
  // The clip kept running during the silent half second. A restart at the switch would put the
  // time near zero.
  EXPECT_GT(music->Time(), 0.45f);

  setting.SetVolume(AudioCategory::Sfx, 0.5f);
  setting.SetVolume(AudioCategory::Music, 0.5f);
  // The level is the definition's volume times the setting: 0.5 * 0.5 = 0.25 for the door and 0.6
  // * 0.5 = 0.3 for the music, both applied to sources already playing.
  EXPECT_FLOAT_EQ(PlayingOne(kDoor)->Volume(), 0.25f);
  EXPECT_FLOAT_EQ(music->Volume(), 0.3f);

  AudioManager::StopAllSfx();
  EXPECT_EQ(PlayingOne(kDoor), nullptr);
  EXPECT_EQ(PlayingOne(kMusic), music);
}

// Each music identity has its own clip here, so the clip tells which one a source plays.
TEST_F(AudioManagerTest, MusicCrossFadesAndARequestMidwayFadesFromWhereItStands) {
  const IdentityPtr first = Identity("First", AudioCategory::Music, {kMusic});
  const IdentityPtr second = Identity("Second", AudioCategory::Music, {kDoor});
  const IdentityPtr third = Identity("Third", AudioCategory::Music, {kFanfare});
  // A fade of zero gives full volume as soon as the clip sounds.
  AudioManager::PlayMusic(first, 0);
  Frames(1);
  AudioSource* firstSource = PlayingOne(kMusic);
  ASSERT_NE(firstSource, nullptr);
  EXPECT_EQ(firstSource->Volume(), 1);
  Seconds(1);
  AudioManager::PlayMusic(first);
  Frames(1);
  EXPECT_GT(firstSource->Time(), 0.9f);  // not restarted
  EXPECT_EQ(AudioManager::CurrentMusic(), first);

  // A music definition given to PlayAudio cross-fades over the default half second.
  EXPECT_FALSE(AudioManager::PlayAudio(second).IsValid());
  // The invalid handle above is no refusal: the clip starts on this tick, and music is followed
  // through CurrentMusic() instead of a handle.
  Frames(1);
  AudioSource* secondSource = PlayingOne(kDoor);
  ASSERT_NE(secondSource, nullptr);
  Seconds(0.25f);
  // Sixteen frames of the thirty-frame fade have passed, the single one above and fifteen for 0.25
  // s, so the levels are 16/30 = 0.533 and 14/30 = 0.467. The tolerance is a little more than one
  // frame's step of 0.033.
  EXPECT_NEAR(secondSource->Volume(), 0.5f + kFrame / 0.5f, 0.04f);
  EXPECT_NEAR(firstSource->Volume(), 0.5f - kFrame / 0.5f, 0.04f);
  // Kept because the next fade must start from this level and not from full volume.
  const float secondLevel = secondSource->Volume();

  AudioManager::PlayMusic(third);
  Frames(1);
  // The third takes the first one's source and rises from silence; the second falls from its level.
  AudioSource* thirdSource = PlayingOne(kFanfare);
  ASSERT_EQ(thirdSource, firstSource);
  EXPECT_NEAR(thirdSource->Volume(), kFrame / 0.5f, 0.01f);
  // One frame takes a thirtieth off the saved level, from about 0.533 to 0.516. A fade begun again
  // at full volume would read about 0.967 and fail.
  EXPECT_NEAR(secondSource->Volume(), secondLevel * (1 - kFrame / 0.5f), 0.04f);
  Seconds(0.6f);
  EXPECT_EQ(thirdSource->Volume(), 1);
  EXPECT_FALSE(secondSource->IsPlaying());
  EXPECT_EQ(AudioManager::CurrentMusic(), third);

  AudioManager::StopMusic(0.5f);
  // The current music is cleared at once, although its source goes on sounding until the fade is
  // over.
  EXPECT_EQ(AudioManager::CurrentMusic(), nullptr);
  Seconds(0.25f);
  EXPECT_NEAR(thirdSource->Volume(), 0.5f, 0.04f);
  Seconds(0.3f);
  EXPECT_TRUE(Playing().empty());
}

TEST_F(AudioManagerTest, ARandomClipIsPickedOnlyWhenAskedAndThereIsAChoice) {
  // Three distinct clips are expected at the end, but the fanfare can only come from a random
  // draw, so the result depends on a fixed seed.
  engine::Random::Seed(7);
  const IdentityPtr one = Identity("One", AudioCategory::Sfx, {kDoor}, 1, true);
  const IdentityPtr three = Identity("Three", AudioCategory::Sfx, {kClick, kDoor, kFanfare}, 1, true);
  std::set<std::string> picked;
  for (int i = 0; i < 12; ++i) {
    // Odd turns play the single-clip sound with the random flag set, which leaves no choice. Turns
    // 0, 4 and 8 play the three-clip sound without the flag and get the click; turns 2, 6 and 10
    // draw one of the three.
    const AudioHandle handle = AudioManager::PlayAudio(i % 2 ? one : three, i % 4 != 0);
    Frames(1);
    for (AudioSource* source : Playing()) picked.insert(source->Clip()->Path());
    if (i % 4 == 0) EXPECT_NE(PlayingOne(kClick), nullptr);  // not random: the first clip
    if (i % 2) EXPECT_NE(PlayingOne(kDoor), nullptr);
    // The sounds loop, so one left running would be found again in the next turn and upset the
    // search for exactly one source.
    handle.Stop();
  }
  EXPECT_EQ(picked.size(), 3u);
}

TEST_F(AudioManagerTest, WhatCannotBeFoundOrLoadedIsLoggedAndTracksNothing) {
  EXPECT_FALSE(AudioManager::PlayAudio("NoSuchSound").IsValid());
  // Only the play request logs an unknown name. Stopping it or asking whether it plays stays
  // silent, as the single line below shows.
  AudioManager::StopAudio("NoSuchSound");
  EXPECT_FALSE(AudioManager::IsPlaying("NoSuchSound"));
  EXPECT_EQ(
      Lines(LogKind::Error),
      (std::vector<std::string>{
          "[AudioManager] Không tìm thấy AudioIdentity 'NoSuchSound'. Đã preload qua AudioDatabase chưa?"}));

  const IdentityPtr missing = Identity("Missing", AudioCategory::Sfx, {"audio/no_such_sound.wav"});
  const AudioHandle pending = AudioManager::PlayAudio(missing);
  EXPECT_TRUE(pending.IsPlaying());
  Frames(1);
  // The handle was given out before the load had a result. The failure must end it and give back
  // both its entry and its source.
  EXPECT_FALSE(pending.IsPlaying());
  EXPECT_EQ(Manager().TrackedCount(), 0u);
  EXPECT_EQ(Manager().ReservedCount(), 0u);
  // The failed load is kept: the next play fails at once and says so again.
  EXPECT_FALSE(AudioManager::PlayAudio(missing).IsValid());
  EXPECT_EQ(Lines(LogKind::Error).back(),
            "[AudioManager] Addressable load failed for audio/no_such_sound.wav");
  // One line for the unknown name and one for each of the two plays of the missing clip.
  EXPECT_EQ(Lines(LogKind::Error).size(), 3u);
  EXPECT_EQ(Manager().ReservedCount(), 0u);
}

TEST_F(AudioManagerTest, WhileQuittingNothingIsMadeAndNothingPlays) {
  const IdentityPtr door = Identity("Door", AudioCategory::Sfx, {kDoor});
  // From here on each static call has to come back with its empty result and without creating a
  // manager, as the checks after the two frames confirm.
  World::NotifyQuit();
  // Starts out non-null so that the null found later proves that a failed lookup clears its
  // output.
  IdentityPtr found = door;
  EXPECT_FALSE(AudioManager::PlayAudio(door).IsValid());
  EXPECT_FALSE(AudioManager::PlayAudio("Door").IsValid());
  AudioManager::PlayAudio(AudioIdentityReference("ButtonClick"));
  AudioManager::PlayMusic(door);
  AudioManager::StopMusic(1);
  AudioManager::PauseMusic();
  AudioManager::ResumeMusic();
  AudioManager::StopAllSfx();
  AudioManager::StopHandle(1, 1);
  AudioManager::StopAudio(door);
  AudioManager::PreloadIdentities();
  EXPECT_FALSE(AudioManager::IsHandlePlaying(1));
  EXPECT_FALSE(AudioManager::IsPlaying(door));
  EXPECT_FALSE(AudioManager::TryGetIdentity("Door", found));
  EXPECT_EQ(found, nullptr);
  EXPECT_EQ(AudioManager::CurrentMusic(), nullptr);
  Frames(2);
  EXPECT_FALSE(AudioManager::IsInitialized());
  EXPECT_EQ(World::FindFirst<AudioSource>(), nullptr);
  EXPECT_TRUE(Lines(LogKind::Error).empty());
}

// The game's own sounds: the holder loads the database, the manager loads the definitions it lists.
TEST_F(AudioManagerTest, TheGamesSoundsAreFoundByNameOnceLoadedAndTheirClipsPlay) {
  AddressableDataHolder holder;
  holder.dataReferenceInfos = {{"AudioDatabase", DataReference("AudioDatabase")}};
  holder.Initialize();
  // The number of frames the holder needs is not fixed here. The limit of five turns a load that
  // never finishes into a failed assertion instead of an endless loop.
  for (int i = 0; i < 5 && !holder.Initialized(); ++i) Frames(1);
  ASSERT_NE(holder.GetData<AudioDatabase>(), nullptr);

  engine::Object& object = engine::Object::Create("AudioManager");
  // The object is inactive while the component is added, so the database is in place before the
  // manager becomes active.
  object.SetActive(false);
  AudioManager& manager = object.Add<AudioManager>();
  manager.database = holder.GetData<AudioDatabase>();
  object.SetActive(true);
  IdentityPtr identity;
  // The definitions are still loading at this point, so the name is unknown until the next frame.
  // The lookup ignores case: "buttonclick" finds "ButtonClick".
  EXPECT_FALSE(AudioManager::TryGetIdentity("buttonclick", identity));
  Frames(1);
  ASSERT_TRUE(AudioManager::TryGetIdentity("buttonclick", identity));
  EXPECT_EQ(identity->name, "ButtonClick");
  EXPECT_EQ(identity->category, AudioCategory::Ui);

  struct Sound {
    const char* name;
    AudioCategory category;
    size_t clips;
  };
  const Sound sounds[] = {
      {"BGR_MUSIC", AudioCategory::Music, 1},
      {"ButtonClick", AudioCategory::Ui, 1},
      {"SFX_AttackMelee", AudioCategory::Sfx, 3},
      {"SFX_AttackRange", AudioCategory::Sfx, 3},
      {"SFX_ExpCollect", AudioCategory::Sfx, 1},
      {"SFX_GemCollect", AudioCategory::Sfx, 1},
      {"SFX_LevelRarityComplete", AudioCategory::Sfx, 1},
      {"SFX_open_door", AudioCategory::Sfx, 1},
      {"SFX_UpgradePetWing", AudioCategory::Sfx, 1},
  };
  for (const Sound& sound : sounds) {
    ASSERT_TRUE(AudioManager::TryGetIdentity(sound.name, identity)) << sound.name;
    // Compared exactly, because a lookup that ignores case would also succeed for a name spelled
    // differently in the data.
    EXPECT_EQ(identity->name, sound.name);
    EXPECT_EQ(identity->category, sound.category) << sound.name;
    ASSERT_EQ(identity->clipRefs.size(), sound.clips) << sound.name;
    EXPECT_GT(identity->volume, 0) << sound.name;
    // Every clip reads: effects are short, the music is a long loop.
    for (const AudioClipReference& clip : identity->clipRefs) {
      // Reads the file directly from the content folder, so each clip is checked without playing
      // it or waiting for frames.
      auto loaded = engine::AudioClip::Load((engine::Content::ContentDir() / clip.RuntimeKey()).string());
      ASSERT_NE(loaded, nullptr) << clip.RuntimeKey();
      if (sound.category == AudioCategory::Music)
        EXPECT_GE(loaded->Length(), 30) << clip.RuntimeKey();
      else
        EXPECT_LT(loaded->Length(), 1) << clip.RuntimeKey();
    }
  }
  // The loop above left the last sound of the table in identity, so the music has to be looked up
  // again.
  AudioManager::TryGetIdentity("BGR_MUSIC", identity);
  AudioManager::PlayMusic(identity);
  EXPECT_TRUE(AudioManager::PlayAudio("SFX_GemCollect").IsValid());
  // Together with the two calls above, this covers the three ways to name a sound: by definition,
  // by name and by reference.
  AudioManager::PlayAudio(AudioIdentityReference("SFX_ExpCollect"));
  Frames(1);
  EXPECT_NE(PlayingOne("bgr_music.wav"), nullptr);
  EXPECT_NE(PlayingOne("sfx_gem_collect.wav"), nullptr);
  EXPECT_NE(PlayingOne("sfx_exp_collect.wav"), nullptr);
  EXPECT_TRUE(Lines(LogKind::Error).empty());
}

}  // namespace
}  // namespace Korvex::Core::tests
