#include "app/host.h"

#include <chrono>
#include <thread>

#include "app/paths.h"
#include "core/kx_bootstrap.h"
#include "core/kx_scene_loader.h"
#include "core/mono_singleton_session.h"
#include "core/time_utils.h"
#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/canvas/event_system.h"
#include "platform/content/content.h"
#include "platform/render/graphics.h"
#include "platform/render/sprites.h"
#include "platform/render/text/fonts.h"
#include "platform/scene/world.h"
#include "platform/sdl/sdl_app.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/storage/preference_store.h"
#include "scenes/scenes.h"
#include "ui/ui_popup.h"
#include "ui/ui_screen.h"

namespace app {

using engine::AppEvent;
using engine::World;
namespace render = engine::render;

Host::Host() = default;

Host::~Host() { Quit(); }

bool Host::Open(const HostOptions& options, std::string& error) {
  options_ = options;
  if (options.fixedClock) engine::Clock::UseFixed(*options.fixedClock);
  engine::Random::Seed(options.seed.value_or(static_cast<uint64_t>(engine::Clock::UnixSeconds() * 1000)));

  auto stored = engine::PreferenceStore::Main().Open(
      options.saveDir.empty() ? engine::PreferenceStore::DefaultFolder() : options.saveDir);
  if (!stored.Ok()) {
    error = stored.message;
    return false;
  }

  render::Rasterizer* rasterizer = nullptr;
  if (options.display != Display::None) {
    engine::sdl::WindowConfig config;
    config.offscreen = options.display == Display::Offscreen;
    if (config.offscreen) {
      config.width = options.width;
      config.height = options.height;
    }
    sdl_ = engine::sdl::SdlApp::Open(config, error);
    if (!sdl_) return false;
    rasterizer = &sdl_->Rasterizer();
  } else {
    headlessRasterizer_ = std::make_unique<engine::sdl::SdlRasterizer>();
    rasterizer = headlessRasterizer_.get();
    render::Graphics::SetHeadlessScreenSize(options.width, options.height);
  }
  const bool drawn = options.buildDrawLists || options.display != Display::None;
  render::Graphics::SetDrawing(drawn);
  render::Graphics::SetKeepPixels(drawn);
  render::Graphics::SetRasterizer(rasterizer);
  if (sdl_) {
    render::Graphics::SetDevice(&sdl_->Device());
  }

  engine::Content::Initialize(options.contentDir.empty() ? ContentDir() : options.contentDir, BakedDir());
  engine::AudioClip::SetContentFolder(engine::Content::ContentDir());
  // The baked folder holds every sprite: the icons it made and copies of the content's own art.
  render::Sprites::AddSearchFolder((BakedDir() / "art").string());
  // Without an audio device the game runs silently and sounds still end on time.
  engine::AudioBackend::Install(options.display == Display::Window ? engine::sdl::SdlAudio::OpenOrSilent()
                                                                   : nullptr);
  World::AddPhaseHook(engine::FramePhase::Commit, [] { engine::PreferenceStore::Main().Commit(); });
  opened_ = true;
  return true;
}

void Host::Start(const std::string& firstScene) {
  // A new run: singletons of an earlier one count as absent, and the start-up state is clear.
  Korvex::Core::MonoSingletonSession::BeginSession();
  Korvex::Core::KXBootstrap::ResetStaticState();
  Korvex::Core::KXSceneLoader::ResetStaticState();
  Korvex::Core::UI::UIPopup<>::ResetStaticState();
  Korvex::Core::UI::UIScreen<>::ResetStaticState();
  // The day's check-in, so that daily resets know whether this is the day's first session.
  Korvex::Core::TimeUtils::Initialize();
  scenes::RegisterAll();
  World::LoadSceneNow(firstScene.empty() ? std::string(scenes::FirstScene()) : firstScene);
}

void Host::HandleAppEvents(const engine::InputFrame& frame) {
  for (AppEvent e : frame.app) {
    switch (e) {
      case AppEvent::Quit: quitRequested_ = true; break;
      case AppEvent::Minimized:
        minimized_ = true;
        World::NotifyPause(true);
        break;
      case AppEvent::Restored:
        if (minimized_) World::NotifyPause(false);
        minimized_ = false;
        break;
      case AppEvent::FocusGained: World::NotifyFocus(true); break;
      case AppEvent::FocusLost: World::NotifyFocus(false); break;
      case AppEvent::Resized: break;
    }
  }
}

void Host::Frame(float delta, bool draw) {
  input_.Clear();
  if (sdl_) sdl_->Window().PollEvents(input_);
  // Injected input follows the window's, through the same queue.
  input_.pointer.insert(input_.pointer.end(), pending_.pointer.begin(), pending_.pointer.end());
  input_.app.insert(input_.app.end(), pending_.app.begin(), pending_.app.end());
  input_.keys.insert(input_.keys.end(), pending_.keys.begin(), pending_.keys.end());
  input_.text += pending_.text;
  pending_.Clear();
  HandleAppEvents(input_);
  engine::EventSystem::Queue(input_);
  World::Tick(delta);
  // A minimised window is not drawn; its frames go on.
  if (draw && sdl_ && !minimized_) render::Graphics::Present();
}

render::Bitmap Host::Capture() {
  if (!sdl_) return {};
  // The list of the last frame, drawn and read back before it is shown.
  render::Bitmap pixels = render::Graphics::ReadFrame();
  sdl_->Device().Present();
  return pixels;
}

render::Device* Host::Device() const { return sdl_ ? &sdl_->Device() : nullptr; }

void Host::Quit() {
  if (!opened_ || quitDone_) return;
  quitDone_ = true;
  World::NotifyQuit();
  engine::PreferenceStore::Main().Commit();
  World::DestroyAll();
  render::Graphics::SetDevice(nullptr);
  engine::AudioBackend::Install(nullptr);
  engine::PreferenceStore::Main().Close();
  sdl_.reset();
}

int Host::Run() {
  using Steady = std::chrono::steady_clock;
  // The frames' pace. Vsync holds a shown window to the display, but a driver may ignore it and a hidden or
  // minimised window has none: the loop then sleeps out the rest of each period instead of spinning. The
  // period counts from each frame's own start, so a frame held by vsync sleeps no more and stays in step.
  constexpr auto kPeriod = std::chrono::microseconds(1000000 / 60);
  Start();
  double last = engine::Clock::RealtimeSinceStartup();
  while (!quitRequested_) {
    Steady::time_point frameStart = Steady::now();
    double now = engine::Clock::RealtimeSinceStartup();
    float delta = static_cast<float>(now - last);
    last = now;
    Frame(delta, true);
    std::this_thread::sleep_until(frameStart + kPeriod);
  }
  Quit();
  return 0;
}

}  // namespace app
