/*
 * Plays generated silent WAV files through AudioSource, advances the world at 60 frames a second,
 * and checks the playing state, the position and the calls that reach the audio device. A
 * recording backend stands in for the device where the exact order of calls matters. The clip
 * tests read lengths and formats from file headers and provoke load errors. Time scale, backend,
 * content folder and log sink are set through static calls, so what one part of a test sets there
 * governs the code after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"
#include "tests/platform/audio/audio_test_files.h"

using namespace engine;
using audio_test::Wav;
using audio_test::WriteWav;

namespace {

// Not exact in binary, so positions are compared with a tolerance. Thirty of these frames make up
// the half second of a default Wav.
constexpr float kFrame = 1 / 60.0f;

void Frames(int n) {
  for (int i = 0; i < n; ++i) World::Tick(kFrame);
}

// Writes down every call, and answers like a device whose voices never end by themselves.
class RecordingBackend final : public AudioBackend {
 public:
  std::vector<std::string> calls;

  ClipId LoadClip(const std::string& file) override {
    // Logs the bare file name, because the folder part contains the process id and differs from
    // run to run.
    calls.push_back("load " + std::filesystem::path(file).filename().string());
    // Ids count up from 1 separately in each backend, so a newly installed one starts again with
    // clip 1 and voice 1.
    return ++clips_;
  }
  VoiceId Play(ClipId clip, float volume, bool loop) override {
    calls.push_back(fmt::format("play {} {} {}", clip, volume, loop ? "loop" : "once"));
    return ++voices_;
  }
  void Stop(VoiceId voice) override { calls.push_back(fmt::format("stop {}", voice)); }
  void Pause(VoiceId voice) override { calls.push_back(fmt::format("pause {}", voice)); }
  void Resume(VoiceId voice) override { calls.push_back(fmt::format("resume {}", voice)); }
  void SetVolume(VoiceId voice, float volume) override {
    calls.push_back(fmt::format("volume {} {}", voice, volume));
  }
  bool IsPlaying(VoiceId) override { return true; }

  std::vector<std::string> Take() {
    // Copies and clears, so each expectation covers just the calls made since the previous Take.
    auto out = calls;
    calls.clear();
    return out;
  }

 private:
  ClipId clips_ = 0;
  VoiceId voices_ = 0;
};

AudioSource& MakeSource(const std::string& file, bool loop = false) {
  auto& source = Object::Create("speaker").Add<AudioSource>();
  source.SetClip(AudioClip::Load(file));
  source.SetLoop(loop);
  return source;
}

}  // namespace

TEST(AudioSource, SilentClipEndsAfterItsLengthInUnscaledTime) {
  std::string file = WriteWav("half.wav", Wav{});
  // At scale 0 the scaled clock stands still, so the sound can end there only if its length is
  // measured in unscaled time.
  for (float timeScale : {1.0f, 0.0f}) {
    SCOPED_TRACE(testing::Message() << "time scale " << timeScale);
    Time::SetTimeScale(timeScale);
    auto& source = MakeSource(file);
    ASSERT_TRUE(source.Clip());
    EXPECT_FLOAT_EQ(source.Clip()->Length(), 0.5f);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    // One frame short of the end: 29 / 60 is about 0.483 s of 0.5 s.
    Frames(29);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 29 * kFrame, 1e-4f);
    Frames(1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0);
    // Play again starts from the beginning.
    source.Play();
    Frames(15);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.25f, 1e-4f);
  }
}

TEST(AudioSource, LoopKeepsPlayingUntilStopped) {
  auto& source = MakeSource(WriteWav("loop.wav", Wav{}), true);
  source.Play();
  Frames(130);  // 2.1666 s: four whole turns and a third of one
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_NEAR(source.Time(), 130 * kFrame - 2.0f, 1e-3f);
  // The loop flag belongs to the next play; the running sound keeps looping.
  source.SetLoop(false);
  // Another full second, two turns of the clip. A running sound that obeyed the cleared flag would
  // have ended by now.
  Frames(60);
  EXPECT_TRUE(source.IsPlaying());
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(source.Time(), 0);
}

TEST(AudioSource, PauseHoldsTheTime) {
  auto& source = MakeSource(WriteWav("pause.wav", Wav{}));
  source.Play();
  Frames(12);  // 0.2 s
  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_NEAR(source.Time(), 0.2f, 1e-4f);
  // Two seconds, four times the clip's length, so a position that still advanced would run off the
  // end.
  Frames(120);
  EXPECT_NEAR(source.Time(), 0.2f, 1e-4f);
  source.UnPause();
  EXPECT_TRUE(source.IsPlaying());
  Frames(17);
  EXPECT_TRUE(source.IsPlaying());
  Frames(1);  // 0.3 s more: the end
  EXPECT_FALSE(source.IsPlaying());
  // Pausing an ended sound does nothing, nor does resuming what was never paused.
  source.Pause();
  source.UnPause();
  EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSource, CallsReachTheBackend) {
  auto& backend = *new RecordingBackend;
  // Ownership leaves with the unique_ptr, so the reference is good only while this backend lives.
  // Nothing below uses it after the second Install.
  AudioBackend::Install(std::unique_ptr<AudioBackend>(&backend));
  std::string file = WriteWav("calls.wav", Wav{});
  auto& source = MakeSource(file, true);
  source.SetVolume(0.25f);
  // Neither the load nor the volume has been sent: the clip is loaded at the first Play, which
  // also carries the stored volume.
  EXPECT_TRUE(backend.Take().empty());  // nothing plays yet
  source.Play();
  source.SetVolume(0.75f);
  source.SetVolume(3);  // clamped
  source.Pause();
  source.UnPause();
  source.Play();  // a restart stops the old voice first
  source.Stop();
  // The restart stops voice 1 and gets voice 2, with no second load and with the clamped volume 1
  // in place of the requested 3.
  EXPECT_EQ(backend.Take(),
            (std::vector<std::string>{"load calls.wav", "play 1 0.25 loop", "volume 1 0.75", "volume 1 1",
                                      "pause 1", "resume 1", "stop 1", "play 1 1 loop", "stop 2"}));
  // A second source of the same clip shares its load; disabling a source stops its sound.
  auto& other = MakeSource(file);
  other.Play();
  other.SetEnabled(false);
  EXPECT_EQ(backend.Take(), (std::vector<std::string>{"play 1 1 once", "stop 3"}));
  // Play on a disabled source is ignored: it does not start and nothing is sent to the device.
  other.Play();
  EXPECT_FALSE(other.IsPlaying());
  EXPECT_TRUE(backend.Take().empty());

  // A new backend loads the clip again; the old backend's voice is not touched.
  source.Play();
  EXPECT_EQ(backend.Take(), (std::vector<std::string>{"play 1 1 loop"}));
  auto& next = *new RecordingBackend;
  AudioBackend::Install(std::unique_ptr<AudioBackend>(&next));
  // Voice 4 belonged to the replaced backend, so neither this change nor the restart may send a
  // volume or stop to the new one. The new volume shows up in the next play call.
  source.SetVolume(0.5f);
  source.Play();
  EXPECT_EQ(next.Take(), (std::vector<std::string>{"load calls.wav", "play 1 0.5 loop"}));
}

TEST(AudioSource, PlayOnCreationPlaysAtTheFirstEnable) {
  Object& speaker = Object::Create("speaker");
  // Deactivated before the component is added, so that the first enable comes after the clip and
  // the flag are set.
  speaker.SetActive(false);
  auto& source = speaker.Add<AudioSource>();
  source.SetClip(AudioClip::Load(WriteWav("creation.wav", Wav{})));
  source.SetPlayOnCreation(true);
  EXPECT_FALSE(source.IsPlaying());
  speaker.SetActive(true);
  EXPECT_TRUE(source.IsPlaying());
  speaker.SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
  // The flag is used up by the first enable; enabling again stays silent.
  speaker.SetActive(true);
  EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioClip, ReadsTheLengthOfWavAndOggFiles) {
  struct Case {
    const char* name;
    Wav wav;
    float length;
  };
  // Each length is frames / rate, such as 12000 / 48000 = 0.25. The last two cases also put an
  // odd-sized chunk with its padding byte before the data, which the reader must step over.
  const Case cases[] = {
      {"mono16.wav", Wav{}, 0.5f},
      {"stereo16.wav", Wav{44100, 2, 16, 1, 44100, false}, 1.0f},
      {"float.wav", Wav{48000, 1, 32, 3, 12000, true}, 0.25f},
      {"eight.wav", Wav{11025, 1, 8, 1, 22050, true}, 2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto clip = AudioClip::Load(WriteWav(c.name, c.wav));
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->Length(), c.length);
    EXPECT_EQ(clip->Frequency(), c.wav.rate);
    EXPECT_EQ(clip->Channels(), c.wav.channels);
  }
  // 30 * 44100 + 22050 samples at 44100 a second is 30.5 s. The file ends with a page whose
  // position is all ones, meaning that no packet ends there, so the length has to come from the
  // page before it.
  auto ogg = AudioClip::Load(audio_test::WriteOgg("music.ogg", 44100, 44100 * 30 + 22050));
  ASSERT_TRUE(ogg);
  EXPECT_FLOAT_EQ(ogg->Length(), 30.5f);
  EXPECT_EQ(ogg->Channels(), 2);
}

TEST(AudioClip, IsCachedByPathAndTakenFromTheContentFolder) {
  WriteWav("cached.wav", Wav{});
  AudioClip::SetContentFolder(audio_test::Folder().string());
  auto clip = AudioClip::Load("cached.wav");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Path(), "cached.wav");
  EXPECT_EQ(clip->File(), (audio_test::Folder() / "cached.wav").string());
  // Compares pointers: the second load must return the same clip, not an equal copy.
  EXPECT_EQ(AudioClip::Load("cached.wav"), clip);
}

TEST(AudioClip, UnreadableFilesGiveNoClipAndAnErrorNamingTheFile) {
  std::vector<std::string> errors;
  // The sink writes into a local vector by reference, so it is removed below before the test
  // returns.
  Log::SetSink([&](LogKind kind, std::string_view line) {
    if (kind == LogKind::Error) errors.emplace_back(line);
  });
  audio_test::Bytes garbage;
  garbage.Text("this is not a sound at all");
  garbage.Save(audio_test::Folder() / "garbage.wav");
  // A RIFF header whose size covers just the WAVE tag: the signature is right, but no format or
  // data chunk follows.
  audio_test::Bytes noData;
  noData.Text("RIFF");
  noData.U32(4);
  noData.Text("WAVE");
  noData.Save(audio_test::Folder() / "nodata.wav");
  // Well formed apart from its encoding, which is neither 1 (PCM) nor 3 (float), so it must be
  // refused for its format alone.
  Wav adpcm;
  adpcm.encoding = 2;
  WriteWav("adpcm.wav", adpcm);
  AudioClip::SetContentFolder(audio_test::Folder().string());
  for (const char* name : {"missing.wav", "garbage.wav", "nodata.wav", "adpcm.wav"}) {
    SCOPED_TRACE(name);
    errors.clear();
    EXPECT_EQ(AudioClip::Load(name), nullptr);
    // An assertion and not an expectation, because errors[0] is read next.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(name), std::string::npos) << errors[0];
  }
  Log::SetSink({});
  // A source with no clip plays nothing.
  auto& source = Object::Create("speaker").Add<AudioSource>();
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
}
