// The game's window and its renderer, and the translation of SDL's events into an InputFrame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/input/input.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine::sdl {

struct WindowConfig {
  std::string title = "Brick & Bone";
  // The canvas in pixels. An on-screen window keeps its aspect, fitted to the display; an offscreen
  // window has exactly this size.
  int width = 1080;
  int height = 1920;
  // A hidden window on the offscreen video driver: drawing and screenshots with no display.
  bool offscreen = false;
};

struct WindowSize {
  int width = 0;
  int height = 0;
  bool operator==(const WindowSize&) const = default;
};

// The largest size of the canvas's aspect that leaves a margin on a display of the given usable area,
// and never larger than the canvas.
WindowSize FitToDisplay(WindowSize canvas, WindowSize display);

// One window with its renderer; pointer, keys, text and window changes come out of PollEvents.
class SdlWindow {
 public:
  // Needs SDL's video subsystem. Null with `error` set when the window or its renderer cannot be made.
  static std::unique_ptr<SdlWindow> Create(const WindowConfig& config, std::string& error);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Renderer* Renderer() const { return renderer_; }

  // Appends what arrived since the last call. Pointer positions are drawable pixels (the device's
  // pixels, which differ from the window's size on HiDPI screens). Touch follows the first finger
  // down; SDL's mouse copies of touches are dropped. SIGINT and SIGTERM arrive as Quit.
  void PollEvents(InputFrame& frame);

  // Queues a pointer event (drawable pixels) as SDL's own mouse event, so it takes the real input path.
  void InjectPointer(const PointerEvent& event);
  // Queues typed text as SDL text-input events.
  void InjectText(std::string_view utf8);

 private:
  SdlWindow(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}
  // Drawable pixels per window unit, on each axis.
  void PixelScale(float& x, float& y) const;

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  bool minimized_ = false;
  bool fingerDown_ = false;
  int64_t finger_ = 0;
};

}  // namespace engine::sdl
