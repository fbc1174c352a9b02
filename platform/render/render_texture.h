// A texture that a camera draws into and a raw image shows. Shared by whoever draws or shows it; the device
// texture is created when first asked for with a device present and released with the last owner.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/render/backend.h"
#include "platform/render/graphics.h"

namespace engine::render {

class RenderTexture {
 public:
  static std::shared_ptr<RenderTexture> Create(int width, int height);
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  // The device's render target; a provisional id without a device. Ask each frame: it changes when a device
  // arrives or is replaced.
  TextureId Texture();

 private:
  RenderTexture(int width, int height) : width_(width), height_(height) {}

  int width_;
  int height_;
  DeviceTexture texture_;
};

}  // namespace engine::render
