// The machine behind drawing as the frame sees it: the device and rasterizer when present, the draw list the
// frame builds, and the ordered draw steps that fill it. Without a device the list is still built each frame;
// the app calls Present after the frame to put it on the window.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/render/backend.h"
#include "platform/render/painter.h"

namespace engine::render {

class Graphics {
 public:
  // The device to draw with, or null. Setting one uploads every atlas; render textures are made when next
  // asked for. Set null before the device is destroyed.
  static void SetDevice(Device* device);
  static Device* GetDevice();
  // Counts device changes; a texture made for an older device is made again when next asked for.
  static uint32_t DeviceGeneration();
  // Called after each device change, once the atlases are uploaded; registries that hand out texture ids
  // (sprites, glyph caches) refresh them here.
  static void AddDeviceListener(std::function<void()> listener);
  static void SetRasterizer(Rasterizer* rasterizer);
  static Rasterizer* GetRasterizer();

  // Pixel size of the window: the device's, or the headless size (1080 x 1920 until set).
  static int ScreenWidth();
  static int ScreenHeight();
  static void SetHeadlessScreenSize(int width, int height);

  // This frame's draw list and its painter; the list is emptied the first time it is asked for in a frame.
  static DrawList& FrameList();
  static Painter& FramePainter();

  // Steps run in increasing order (equal orders in the order added) inside the frame's Draw phase, each with
  // the frame's painter. The cameras are step kCameraStep; the canvas takes a higher order to draw over them.
  static constexpr int kCameraStep = 0;
  static void AddDrawStep(int order, std::function<void(Painter&)> step);
  // On by default. Off, the Draw phase runs no step and the frame's list stays empty. It may change from
  // frame to frame (the playtest driver paints one frame in four of a wait).
  static void SetDrawing(bool drawing);
  static bool Drawing();
  // On by default. Off, atlas pages made meanwhile without a device keep no pixels: a run of the rules
  // alone, which never draws. Set it once, before anything is loaded.
  static void SetKeepPixels(bool keep);
  static bool KeepPixels();
  // Registers the Draw phase hook once; cameras and AddDrawStep call it.
  static void Install();

  // Uploads atlas changes and submits the frame's list, render-texture passes ahead of window passes (each
  // group in the order drawn), without presenting: a screenshot reads the window then. Nothing without a
  // device.
  static void Submit();
  // Submit, then read the window's pixels back, as they stand before they are shown. Empty without a
  // device. Every screenshot of the game reads the window through this.
  static Bitmap ReadFrame();
  // Submit, then present.
  static void Present();
  // Hands the pixels of the next presented frame to `done`, read once it is drawn and before it is shown.
  // Without a device, or with drawing off, `done` gets an empty bitmap at once. Requests still waiting
  // when the device goes are dropped.
  static void RequestCapture(std::function<void(const Bitmap&)> done);

  // Stands for a texture not yet on a device: never 0, never given twice, and far above the ids a device
  // counts up from 1.
  static TextureId ProvisionalTexture();
  static bool IsProvisional(TextureId texture) { return texture >= kFirstProvisional; }

 private:
  static constexpr TextureId kFirstProvisional = 0xC0000000u;
};

// A texture that follows the device: a provisional id without one, created when first asked for with one, and
// made again after the device changes. Generations start at 1 once a device is set, so a texture the device
// refused (id 0) is not asked for again every frame.
class DeviceTexture {
 public:
  DeviceTexture() = default;
  DeviceTexture(const DeviceTexture&) = delete;
  DeviceTexture& operator=(const DeviceTexture&) = delete;
  ~DeviceTexture() { Release(); }

  // `create(device)` makes the texture and returns its id, or 0 when the device refuses.
  template <typename Create>
  TextureId Get(Create&& create) {
    Device* device = Graphics::GetDevice();
    if (!device) {
      if (provisional_ == 0) provisional_ = Graphics::ProvisionalTexture();
      return provisional_;
    }
    if (Stale()) {
      generation_ = Graphics::DeviceGeneration();
      texture_ = create(*device);
    }
    return texture_;
  }
  // Whether the next Get with a device makes the texture.
  bool Stale() const { return generation_ != Graphics::DeviceGeneration(); }
  // Destroys the texture when the present device made it.
  void Release();

 private:
  TextureId texture_ = 0;
  TextureId provisional_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace engine::render
