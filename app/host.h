// Runs the game: opens the save, the content, the window and its device, drives the frames, and quits in
// order (quit notification, commit, tear-down). The game executable and the playtest driver share it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/input/input.h"
#include "platform/render/backend.h"

namespace engine::sdl {
class SdlApp;
class SdlRasterizer;
}  // namespace engine::sdl

namespace app {

enum class Display {
  Window,     // a real window on the display
  Offscreen,  // a hidden window on the offscreen driver: drawing without a display
  None,       // no window and no device; frames build their draw lists only
};

struct HostOptions {
  Display display = Display::Window;
  int width = 1080;  // pixel size of an offscreen window
  int height = 1920;
  std::filesystem::path saveDir;  // empty: the default data folder
  std::optional<uint64_t> seed;
  std::optional<double> fixedClock;  // Unix seconds at which a fixed clock starts
  std::filesystem::path contentDir;  // empty: found next to the executable or in the source tree
  // Off for a run of the rules alone: frames build no draw list and atlas pages keep no pixels (only
  // without a device).
  bool buildDrawLists = true;
};

class Host {
 public:
  Host();
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // False with `error` holding the sentence to print (no display, the save used by another copy).
  bool Open(const HostOptions& options, std::string& error);
  // Registers the scenes and loads the first one, or the named one (a tool's way into one scene).
  void Start(const std::string& firstScene = {});
  // One frame of `delta` seconds. With `draw` and a device the frame is shown.
  void Frame(float delta, bool draw);
  // Input that joins the next frame's, for the playtest driver: it takes the same path as the window's.
  engine::InputFrame& PendingInput() { return pending_; }
  bool QuitRequested() const { return quitRequested_; }
  // The quit sequence, once: notification, commit, tear-down.
  void Quit();

  // Draws the current frame and returns its pixels; empty without a device.
  engine::render::Bitmap Capture();
  engine::render::Device* Device() const;

  // The game's own loop: real frame times until the window closes or a signal arrives.
  int Run();

 private:
  void HandleAppEvents(const engine::InputFrame& frame);

  HostOptions options_;
  std::unique_ptr<engine::sdl::SdlApp> sdl_;
  std::unique_ptr<engine::sdl::SdlRasterizer> headlessRasterizer_;
  engine::InputFrame input_;
  engine::InputFrame pending_;
  bool opened_ = false;
  bool quitRequested_ = false;
  bool quitDone_ = false;
  bool minimized_ = false;
};

}  // namespace app
