// These run on SDL's dummy audio driver, which the test environment selects.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/audio/silent_audio_backend.h"
#include "platform/base/log.h"
#include "platform/scene/world.h"
#include "platform/sdl/sdl_audio.h"
#include "tests/platform/audio/audio_test_files.h"

using namespace engine;

TEST(SdlAudio, PlaysPausesAndStopsVoices) {
  auto backend = sdl::SdlAudio::OpenOrSilent();
  // OpenOrSilent can also hand back the silent backend, so the cast makes sure that the checks
  // below reach the real mixer.
  ASSERT_NE(dynamic_cast<sdl::SdlAudio*>(backend.get()), nullptr) << "SDL_AUDIODRIVER=dummy opens a device";
  std::string file = audio_test::WriteWav("tone.wav", audio_test::Wav{22050, 1, 16, 1, 22050 * 5, false});
  AudioBackend::ClipId clip = backend->LoadClip(file);
  ASSERT_NE(clip, 0u);
  // Loading the same path again gives the id already handed out, not a second clip.
  EXPECT_EQ(backend->LoadClip(file), clip);

  AudioBackend::VoiceId first = backend->Play(clip, 0.5f, false);
  AudioBackend::VoiceId second = backend->Play(clip, 1, true);
  ASSERT_NE(first, 0u);
  ASSERT_NE(second, 0u);
  EXPECT_NE(first, second);
  EXPECT_TRUE(backend->IsPlaying(first));
  backend->Pause(first);
  // A paused voice reports that it is not playing but keeps its id, which is how Resume finds it
  // again.
  EXPECT_FALSE(backend->IsPlaying(first));
  EXPECT_TRUE(backend->IsPlaying(second));
  backend->Resume(first);
  EXPECT_TRUE(backend->IsPlaying(first));
  backend->Stop(first);
  EXPECT_FALSE(backend->IsPlaying(first));
  // The freed channel takes the next sound; the stopped voice's id does not reach it.
  AudioBackend::VoiceId third = backend->Play(clip, 1, false);
  backend->Stop(first);
  EXPECT_TRUE(backend->IsPlaying(third));
  EXPECT_TRUE(backend->IsPlaying(second));

  // More sounds than the first channels: the mixer grows.
  std::vector<AudioBackend::VoiceId> many;
  // `second` and `third` have not been stopped, so this asks for 42 voices at once, and none of
  // the new ones may be refused.
  for (int i = 0; i < 40; ++i) many.push_back(backend->Play(clip, 0.1f, false));
  for (auto voice : many) EXPECT_TRUE(backend->IsPlaying(voice));
}

TEST(SdlAudio, SourcesPlayThroughTheMixer) {
  AudioBackend::Install(sdl::SdlAudio::OpenOrSilent());
  auto& source = Object::Create("speaker").Add<AudioSource>();
  source.SetClip(AudioClip::Load(audio_test::WriteWav("short.wav", audio_test::Wav{})));
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  // 30 ticks of 1/60 s make half a second of world time. Nothing calls Stop, so the source has to
  // notice the end of its clip by itself.
  for (int i = 0; i < 30; ++i) World::Tick(1 / 60.0f);
  EXPECT_FALSE(source.IsPlaying());
  AudioBackend::Install(nullptr);
}

TEST(SdlAudio, WithoutADeviceFallsBackToSilenceWithOneInfoLine) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  std::vector<std::pair<LogKind, std::string>> lines;
  Log::SetSink([&](LogKind kind, std::string_view line) { lines.emplace_back(kind, std::string(line)); });
  auto backend = sdl::SdlAudio::OpenOrSilent();
  // The sink holds `lines` by reference, so it is removed before the ASSERT below can leave the
  // test and destroy the vector.
  Log::SetSink({});
  EXPECT_NE(dynamic_cast<SilentAudioBackend*>(backend.get()), nullptr);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].first, LogKind::Info);
  EXPECT_NE(lines[0].second.find("silently"), std::string::npos) << lines[0].second;
}

TEST(SdlAudio, UndecodableFileGivesNoClip) {
  auto backend = sdl::SdlAudio::OpenOrSilent();
  audio_test::Bytes garbage;
  garbage.Text("RIFF....WAVEnothing useful");
  garbage.Save(audio_test::Folder() / "broken.wav");
  std::vector<std::string> errors;
  Log::SetSink([&](LogKind kind, std::string_view line) {
    // Other kinds of line are ignored, so that only errors count below.
    if (kind == LogKind::Error) errors.emplace_back(line);
  });
  std::string file = (audio_test::Folder() / "broken.wav").string();
  EXPECT_EQ(backend->LoadClip(file), 0u);
  EXPECT_EQ(backend->LoadClip(file), 0u);
  Log::SetSink({});
  // Two failed loads of one path, but a single error: the repeat stays quiet.
  EXPECT_EQ(errors.size(), 1u);
  // 0 is also what a failed load returns; playing it gives voice 0.
  EXPECT_EQ(backend->Play(0, 1, false), 0u);
}
