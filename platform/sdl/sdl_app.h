// What the app opens of SDL: video and events, the window, its device and the rasterizer, closed in
// reverse. Audio is started and stopped by the audio layer on its own.
#pragma once

#include <memory>
#include <string>

#include "platform/sdl/sdl_device.h"
#include "platform/sdl/sdl_rasterizer.h"
#include "platform/sdl/sdl_window.h"

namespace engine::sdl {

// Opens SDL for the app and owns what it opened.
class SdlApp {
 public:
  // Null with `error` holding a sentence the app prints before it exits, such as
  // "Brick & Bone needs a display: no video device could be opened (...)". Without config.offscreen,
  // SDL's invisible drivers count as no display unless SDL_VIDEODRIVER names them.
  static std::unique_ptr<SdlApp> Open(const WindowConfig& config, std::string& error);
  ~SdlApp();
  SdlApp(const SdlApp&) = delete;
  SdlApp& operator=(const SdlApp&) = delete;

  SdlWindow& Window() { return *window_; }
  SdlDevice& Device() { return *device_; }
  SdlRasterizer& Rasterizer() { return *rasterizer_; }

 private:
  SdlApp() = default;

  bool started_ = false;
  bool signals_ = false;
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<SdlDevice> device_;
  std::unique_ptr<SdlRasterizer> rasterizer_;
};

}  // namespace engine::sdl
