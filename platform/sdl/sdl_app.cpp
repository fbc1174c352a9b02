/*
 * Brings up SDL's video and event subsystems, then the window, the device on the window's renderer
 * and the rasterizer, and gives the caller one owner for all of them. Open fills the owner step by
 * step and returns null at the first failure. Its destructor then undoes just the steps recorded
 * in started_, signals_ and the pointers, so a half-finished start needs no clean-up of its own.
 */
#include "platform/sdl/sdl_app.h"

#include <cstring>

#include <SDL.h>
#include <fmt/format.h>

#include "platform/sdl/quit_signal.h"

namespace engine::sdl {

namespace {

constexpr uint32_t kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

// SDL falls back to these when no display answers; they open windows nobody sees.
bool Invisible(const char* driver) {
  return std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

bool Requested(const char* driver) {
  const char* hint = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return hint && std::strstr(hint, driver) != nullptr;
}

std::string NeedsDisplay(const std::string& title, const std::string& reason) {
  return fmt::format("{} needs a display: no video device could be opened ({})", title, reason);
}

}  // namespace

std::unique_ptr<SdlApp> SdlApp::Open(const WindowConfig& config, std::string& error) {
  // The quit signal takes SIGINT and SIGTERM itself, whatever the process inherited.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
  if (config.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);

  std::unique_ptr<SdlApp> app(new SdlApp);
  if (SDL_InitSubSystem(kSubsystems) != 0) {
    error = NeedsDisplay(config.title, SDL_GetError());
    return nullptr;
  }
  app->started_ = true;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) {
    error = NeedsDisplay(config.title, "no video driver is running");
    return nullptr;
  }
  // With config.offscreen the hint set above names "offscreen", so that driver passes here; the
  // same driver chosen by SDL as a fallback does not.
  if (Invisible(driver) && !Requested(driver)) {
    error =
        NeedsDisplay(config.title, fmt::format("only the invisible {} video driver is available", driver));
    return nullptr;
  }
  app->window_ = SdlWindow::Create(config, error);
  if (!app->window_) {
    error = fmt::format("{} cannot start: {}", config.title, error);
    return nullptr;
  }
  app->device_ = std::make_unique<SdlDevice>(app->window_->Renderer());
  app->rasterizer_ = std::make_unique<SdlRasterizer>();
  QuitSignal::Install();
  app->signals_ = true;
  return app;
}

SdlApp::~SdlApp() {
  // The device destroys textures of the window's renderer, so it must go while the window still
  // exists.
  rasterizer_.reset();
  device_.reset();
  window_.reset();
  if (signals_) QuitSignal::Uninstall();
  if (started_) {
    SDL_QuitSubSystem(kSubsystems);
    // Another subsystem, such as audio, may still be running; then the full shutdown is left to
    // whoever stops last.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
  }
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace engine::sdl
