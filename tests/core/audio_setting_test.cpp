/*
 * Checks how switches and volumes combine into the level of a category, how they are stored, and
 * how a BaseAudio uses them. Effects and interface sounds share one switch and one volume, while
 * music has its own. BaseAudio plays on a source supplied by its caller, yet the manager must
 * count that source as reserved until the clip has started.
 */
#include "core/audio_setting.h"

#include <cmath>

#include "core/audio_manager.h"
#include "core/base_audio.h"
#include "core/local_storage_utils.h"
#include "core/mono_singleton_session.h"
#include "platform/scene/world.h"
#include "tests/core/core_test_fixture.h"

namespace Korvex::Core::tests {
namespace {

using engine::AudioSource;
using engine::World;

constexpr float kFrame = 1 / 60.f;

class AudioSettingTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    MonoSingletonSession::BeginSession();
  }
  static AudioSetting& Setting() { return AudioSetting::Instance(); }
};

TEST_F(AudioSettingTest, ACategoryIsSilentWhileItsSwitchIsOffAndClampedOtherwise) {
  struct Case {
    bool musicOn, soundOn;
    float musicVolume, soundVolume;
    float music, sfx, ui;
  };
  // Each row lists the two switches, the two stored volumes and the expected levels. 1.7 is cut to
  // 1 and -0.2 raised to 0. NaN needs care, since every comparison with it is false and a plain
  // clamp would let it through; here it must give 0.
  const Case cases[] = {
      {false, true, 1.0f, 1.0f, 0, 1, 1},
      {true, true, 1.7f, 0.5f, 1, 0.5f, 0.5f},
      {true, false, -0.2f, 0.8f, 0, 0, 0},
      {true, true, NAN, 0.25f, 0, 0.25f, 0.25f},
  };
  for (const Case& c : cases) {
    Setting().IsMusicOn.SetValue(c.musicOn);
    Setting().IsSoundOn.SetValue(c.soundOn);
    // Set directly and not through SetVolume, so values out of range are really stored and the
    // clamping has to happen on reading.
    Setting().MusicVolume.SetValue(c.musicVolume);
    Setting().SoundVolume.SetValue(c.soundVolume);
    EXPECT_EQ(Setting().GetVolume(AudioCategory::Music), c.music) << c.musicOn << " " << c.musicVolume;
    EXPECT_EQ(Setting().GetVolume(AudioCategory::Sfx), c.sfx) << c.soundOn << " " << c.soundVolume;
    EXPECT_EQ(Setting().GetVolume(AudioCategory::Ui), c.ui);
    EXPECT_EQ(Setting().IsOn(AudioCategory::Ui), c.soundOn);
    EXPECT_EQ(Setting().IsOn(AudioCategory::Music), c.musicOn);
  }
}

TEST_F(AudioSettingTest, SetVolumeStoresTheClampedValueUnderTheSharedSoundKeyAndSignals) {
  std::vector<float> signalled;
  Setting().SoundVolume.OnValueChange.Add([&](float v) { signalled.push_back(v); });
  Setting().SetVolume(AudioCategory::Sfx, 2);
  // The fallback of -1 would show up if nothing had been stored; the 2 passed in arrives as 1.
  EXPECT_EQ(LocalStorageUtils::GetFloat("audio_svk", -1), 1);
  Setting().SetVolume(AudioCategory::Ui, 0.5f);
  // Setting the same value again signals again, which is why 0.5 appears twice below.
  Setting().SetVolume(AudioCategory::Ui, 0.5f);
  EXPECT_EQ(Setting().SoundVolume.Value(), 0.5f);
  EXPECT_EQ(signalled, (std::vector<float>{1, 0.5f, 0.5f}));
  EXPECT_EQ(&Setting().GetVolumeVar(AudioCategory::Ui), &Setting().SoundVolume);
  EXPECT_FALSE(LocalStorageUtils::HasKey("audio_mvk"));
}

TEST_F(AudioSettingTest, ASimpleAudioSourcePlaysOnTheOwnersSourceAtTheSettingsVolume) {
  Setting().SoundVolume.SetValue(0.5f);
  engine::Object& owner = engine::Object::Create("Owner");
  AudioSource& first = owner.Add<AudioSource>();
  AudioSource& second = owner.Add<AudioSource>();
  BaseAudio audio;
  audio.clipRef = AudioClipReference("audio/sfx_open_door.wav");
  audio.volume = 0.8f;
  audio.StopAudio();  // nothing played yet: nothing happens

  audio.PlayClip(&first);
  AudioManager* manager = AudioManager::Instance();
  EXPECT_EQ(manager->ReservedCount(), 1u);  // the manager keeps off the source while the clip loads
  World::Tick(kFrame);
  ASSERT_TRUE(first.IsPlaying());
  EXPECT_NE(first.Clip()->Path().find("sfx_open_door.wav"), std::string::npos);
  // The audio's own volume times the setting: 0.8 * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(first.Volume(), 0.4f);
  // The reservation outlasts the tick in which the clip starts and is dropped one tick later.
  EXPECT_EQ(manager->ReservedCount(), 1u);
  World::Tick(kFrame);
  EXPECT_EQ(manager->ReservedCount(), 0u);

  // Sound off: nothing plays, and the last source stays the one StopAudio stops.
  Setting().IsSoundOn.SetValue(false);
  audio.PlayClip(&second);
  World::Tick(kFrame);
  EXPECT_FALSE(second.IsPlaying());
  // Must act on the first source. If the refused PlayClip had recorded the second one, the first
  // would keep playing.
  audio.StopAudio();
  EXPECT_FALSE(first.IsPlaying());
}

}  // namespace
}  // namespace Korvex::Core::tests
