#include "platform/render/render_texture.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/render/graphics.h"

namespace engine::render {

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height) {
  return std::shared_ptr<RenderTexture>(new RenderTexture(std::max(width, 1), std::max(height, 1)));
}

RenderTexture::~RenderTexture() {
  Device* device = Graphics::GetDevice();
  if (device && texture_ != 0 && generation_ == Graphics::DeviceGeneration())
    device->DestroyTexture(texture_);
}

TextureId RenderTexture::Texture() {
  Device* device = Graphics::GetDevice();
  if (!device) {
    if (provisional_ == 0) provisional_ = Graphics::ProvisionalTexture();
    return provisional_;
  }
  // Generations start at 1 once a device is set, so a refused target is not asked for again every frame.
  if (generation_ != Graphics::DeviceGeneration()) {
    generation_ = Graphics::DeviceGeneration();
    texture_ = device->CreateRenderTarget(width_, height_);
    if (texture_ == 0)
      Log::Error(fmt::format("the device refused a render target of {}x{}", width_, height_));
  }
  return texture_;
}

}  // namespace engine::render
