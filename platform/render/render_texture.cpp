/*
 * Makes textures that can be drawn into, keeping both sides at least one pixel and creating the
 * device's part when the id is asked for.
 */
#include "platform/render/render_texture.h"

#include <algorithm>

#include "platform/base/log.h"

namespace engine::render {

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height) {
  // std::make_shared could not reach the private constructor.
  return std::shared_ptr<RenderTexture>(new RenderTexture(std::max(width, 1), std::max(height, 1)));
}

TextureId RenderTexture::Texture() {
  return texture_.Get([this](Device& device) {
    TextureId id = device.CreateRenderTarget(width_, height_);
    if (id == 0) Log::Error(fmt::format("the device refused a render target of {}x{}", width_, height_));
    return id;
  });
}

}  // namespace engine::render
