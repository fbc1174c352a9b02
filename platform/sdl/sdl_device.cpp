/*
 * Draws the engine's draw lists through an SDL renderer and keeps the textures they name in a
 * table of numeric ids. Submit walks the passes, points the renderer at the window or a render
 * target, and passes each batch to Draw, which sets clip and blending before sending triangles.
 * Loaded textures hold straight alpha while render targets hold premultiplied colour, so the
 * target flag of a texture decides its blend mode and vertex colours. Bad input is logged and
 * skipped, and the rest of the list still draws. ReadPixels works only between a window pass and
 * the next Present, which windowDrawn_ tracks.
 */
#include "platform/sdl/sdl_device.h"

#include <climits>
#include <cmath>
#include <cstddef>

#include <SDL.h>
#include <fmt/format.h>

#include "platform/base/log.h"

namespace engine::sdl {

namespace {

// The draw calls reinterpret packed colours as SDL_Color without converting them, which needs red
// in the lowest byte and equal sizes.
static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN, "Color::Packed() is read as SDL_Color bytes");
static_assert(sizeof(SDL_Color) == sizeof(uint32_t));

SDL_BlendMode Straight(render::BlendMode blend) {
  return blend == render::BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// For textures that hold premultiplied colour.
SDL_BlendMode Premultiplied(render::BlendMode blend) {
  if (blend == render::BlendMode::Additive) {
    // The source colour already carries its alpha, so it is added unscaled; the destination keeps
    // its own alpha.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
  }
  // Gives source + destination * (1 - source alpha). Premultiplied 128 at alpha 128 over 255 is
  // 128 + 127 = 255; plain blending would apply the alpha a second time and darken it.
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

uint32_t Premultiply(uint32_t packed) {
  uint32_t a = packed >> 24;
  // Adding 127 rounds to the nearest value: 255 at alpha 128 gives 32767 / 255 = 128. At alpha 255
  // a channel comes out unchanged.
  auto channel = [a](uint32_t c) { return (c * a + 127) / 255; };
  return channel(packed & 0xFF) | (channel((packed >> 8) & 0xFF) << 8) |
         (channel((packed >> 16) & 0xFF) << 16) | (a << 24);
}

// A pixel belongs to the clip when its centre lies inside.
SDL_Rect ClipPixels(const Rect& clip) {
  // A clip from 0.6 to 2.4 gives edges 1 and 2, so just pixel 1, whose centre is 1.5. Rounding
  // both edges, rather than the width, lets neighbouring clips meet without gap or overlap.
  int x0 = static_cast<int>(std::floor(clip.x + 0.5f));
  int y0 = static_cast<int>(std::floor(clip.y + 0.5f));
  int x1 = static_cast<int>(std::floor(clip.XMax() + 0.5f));
  int y1 = static_cast<int>(std::floor(clip.YMax() + 0.5f));
  return {x0, y0, x1 - x0, y1 - y0};
}

bool ValidBitmap(const render::Bitmap& bitmap) {
  // Uploads read width * 4 bytes for each row, so a shorter pixel array would be read past its
  // end. The cast keeps the product from overflowing int.
  return !bitmap.Empty() && bitmap.pixels.size() == static_cast<size_t>(bitmap.width) * bitmap.height;
}

}  // namespace

SdlDevice::SdlDevice(SDL_Renderer* renderer) : renderer_(renderer) {}

SdlDevice::~SdlDevice() {
  // The renderer must still exist here, since the textures belong to it.
  for (auto& entry : textures_) SDL_DestroyTexture(entry.second.handle);
}

const SdlDevice::Texture* SdlDevice::Find(render::TextureId texture) const {
  auto it = textures_.find(texture);
  return it == textures_.end() ? nullptr : &it->second;
}

render::TextureId SdlDevice::Add(const Texture& texture) {
  // The id of a destroyed texture is not handed out again, so a stale id is reported as unknown
  // rather than naming a newer texture.
  render::TextureId id = nextId_++;
  textures_.emplace(id, texture);
  return id;
}

render::TextureId SdlDevice::CreateTexture(const render::Bitmap& bitmap) {
  if (!ValidBitmap(bitmap)) {
    Log::Error(fmt::format("texture not created: the bitmap is {} x {} with {} pixels", bitmap.width,
                           bitmap.height, bitmap.pixels.size()));
    return 0;
  }
  SDL_Texture* handle = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                          bitmap.width, bitmap.height);
  if (!handle || SDL_UpdateTexture(handle, nullptr, bitmap.pixels.data(), bitmap.width * 4) != 0) {
    Log::Error(
        fmt::format("texture of {} x {} not created: {}", bitmap.width, bitmap.height, SDL_GetError()));
    // The handle exists when only the upload failed, and it is not in the table yet, so nothing
    // else would release it.
    if (handle) SDL_DestroyTexture(handle);
    return 0;
  }
  SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
  // The last field marks the texture as straight alpha, not a render target.
  return Add({handle, bitmap.width, bitmap.height, false});
}

void SdlDevice::UpdateTexture(render::TextureId texture, int x, int y, const render::Bitmap& bitmap) {
  const Texture* found = Find(texture);
  if (!found) {
    Log::Error(fmt::format("update of unknown texture {}", texture));
    return;
  }
  // Subtracting the offset avoids the overflow that x + width could cause. In a texture 256 wide,
  // an update at x = 200 may be at most 56 wide.
  if (!ValidBitmap(bitmap) || x < 0 || y < 0 || bitmap.width > found->width - x ||
      bitmap.height > found->height - y) {
    Log::Error(fmt::format("update of {} x {} at {}, {} does not fit texture {} of {} x {}", bitmap.width,
                           bitmap.height, x, y, texture, found->width, found->height));
    return;
  }
  SDL_Rect area{x, y, bitmap.width, bitmap.height};
  if (SDL_UpdateTexture(found->handle, &area, bitmap.pixels.data(), bitmap.width * 4) != 0) {
    Log::Error(fmt::format("update of texture {} failed: {}", texture, SDL_GetError()));
  }
}

render::TextureId SdlDevice::CreateRenderTarget(int width, int height) {
  // Sizes of zero or less never reach SDL and take the same failure path as a refused texture.
  SDL_Texture* handle = width > 0 && height > 0 ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                                                    SDL_TEXTUREACCESS_TARGET, width, height)
                                                : nullptr;
  if (!handle) {
    Log::Error(fmt::format("render target of {} x {} not created: {}", width, height, SDL_GetError()));
    return 0;
  }
  SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
  // A new target's pixels are undefined.
  SDL_SetRenderTarget(renderer_, handle);
  // Transparent black is the empty value for premultiplied content. Afterwards the window is the
  // render target again, whatever was selected before.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  SDL_SetRenderTarget(renderer_, nullptr);
  return Add({handle, width, height, true});
}

void SdlDevice::DestroyTexture(render::TextureId texture) {
  // Creation returns 0 on failure, so destroying it is allowed without an error.
  if (texture == 0) return;
  auto it = textures_.find(texture);
  if (it == textures_.end()) {
    Log::Error(fmt::format("destroy of unknown texture {}", texture));
    return;
  }
  SDL_DestroyTexture(it->second.handle);
  textures_.erase(it);
}

int SdlDevice::Width() const {
  int width = 0;
  // This is the size in pixels, which can exceed the window's size on a high-DPI display.
  SDL_GetRendererOutputSize(renderer_, &width, nullptr);
  return width;
}

int SdlDevice::Height() const {
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, nullptr, &height);
  return height;
}

void SdlDevice::Submit(const render::DrawList& list) {
  for (const render::Pass& pass : list.passes) {
    // The sum is made in size_t so that large values cannot wrap and pass the check.
    if (static_cast<size_t>(pass.firstBatch) + pass.batchCount > list.batches.size()) {
      Log::Error(
          fmt::format("pass reaches batch {} of {}", pass.firstBatch + pass.batchCount, list.batches.size()));
      continue;
    }
    SDL_Texture* target = nullptr;
    if (pass.target != 0) {
      const Texture* found = Find(pass.target);
      if (!found || !found->target) {
        Log::Error(fmt::format("pass into texture {}, which is not a render target", pass.target));
        continue;
      }
      target = found->handle;
    }
    SDL_SetRenderTarget(renderer_, target);
    // Each pass starts without the clip that the previous pass's last batch may have left.
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (pass.clear) {
      uint32_t packed = pass.clearColor.Packed();
      // Draw later samples targets as premultiplied, so the clear colour must match: white at
      // alpha 128 is stored as 128, 128, 128, 128. The window takes the colour as given.
      if (target) packed = Premultiply(packed);
      SDL_SetRenderDrawColor(renderer_, packed & 0xFF, (packed >> 8) & 0xFF, (packed >> 16) & 0xFF,
                             packed >> 24);
      SDL_RenderClear(renderer_);
    }
    for (uint32_t i = 0; i < pass.batchCount; ++i) Draw(list, list.batches[pass.firstBatch + i]);
    if (!target) windowDrawn_ = true;
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderTarget(renderer_, nullptr);
}

void SdlDevice::Draw(const render::DrawList& list, const render::Batch& batch) {
  if (batch.indexCount == 0) return;
  // SDL takes its counts as int, hence the INT_MAX limits, and three indices make one triangle.
  if (static_cast<size_t>(batch.firstIndex) + batch.indexCount > list.indices.size() ||
      batch.indexCount % 3 != 0 || batch.indexCount > static_cast<uint32_t>(INT_MAX) ||
      list.vertices.size() > static_cast<size_t>(INT_MAX)) {
    Log::Error(fmt::format("batch of indices {} + {} does not fit {} indices in triangles", batch.firstIndex,
                           batch.indexCount, list.indices.size()));
    return;
  }
  SDL_Texture* texture = nullptr;
  bool premultiplied = false;
  if (batch.texture != 0) {
    const Texture* found = Find(batch.texture);
    if (!found) {
      Log::Error(fmt::format("batch samples unknown texture {}", batch.texture));
      return;
    }
    texture = found->handle;
    premultiplied = found->target;
  }

  if (batch.clipped) {
    SDL_Rect clip = ClipPixels(batch.clip);
    // Nothing of the batch shows.
    if (clip.w <= 0 || clip.h <= 0) return;
    SDL_RenderSetClipRect(renderer_, &clip);
  } else {
    SDL_RenderSetClipRect(renderer_, nullptr);
  }

  if (!texture) {
    SDL_SetRenderDrawBlendMode(renderer_, Straight(batch.blend));
  } else if (premultiplied) {
    // A non-zero result means the renderer refuses the custom mode; the batch then falls through
    // to ordinary blending and the draw call at the end.
    if (SDL_SetTextureBlendMode(texture, Premultiplied(batch.blend)) == 0) {
      DrawPremultiplied(list, batch, texture);
      return;
    }
    // The software renderer has no custom blending: edges of transparent content come out darker.
    if (!warnedBlend_) {
      Log::Warning(fmt::format("render targets blend approximately: {}", SDL_GetError()));
      warnedBlend_ = true;
    }
    SDL_SetTextureBlendMode(texture, Straight(batch.blend));
  } else {
    SDL_SetTextureBlendMode(texture, Straight(batch.blend));
  }

  const render::Vertex* vertices = list.vertices.data();
  constexpr int stride = sizeof(render::Vertex);
  // The whole vertex array is passed and the index slice picks from it, so indices count from the
  // start of the list, not of the batch. The strides step over interleaved vertices without
  // copying them.
  if (SDL_RenderGeometryRaw(renderer_, texture, &vertices->position.x, stride,
                            reinterpret_cast<const SDL_Color*>(&vertices->color), stride, &vertices->uv.x,
                            stride, static_cast<int>(list.vertices.size()),
                            list.indices.data() + batch.firstIndex, static_cast<int>(batch.indexCount),
                            sizeof(int)) != 0) {
    Log::Error(fmt::format("batch not drawn: {}", SDL_GetError()));
  }
}

// The vertex colour multiplies the texture, and premultiplied blending no longer applies alpha to
// colour, so the tint must carry its own. White at alpha 128 becomes 128 in every channel; left at
// 255, a half-faded target would keep its full brightness. Vertices are copied out in index order,
// so a quad with six indices yields six entries. The scratch arrays are members so their storage
// is reused between batches.
void SdlDevice::DrawPremultiplied(const render::DrawList& list, const render::Batch& batch,
                                  SDL_Texture* texture) {
  scratchPositions_.clear();
  scratchUvs_.clear();
  scratchColors_.clear();
  for (uint32_t i = 0; i < batch.indexCount; ++i) {
    int index = list.indices[batch.firstIndex + i];
    // The vertex is read here before SDL sees the index, so its range must be checked first.
    if (index < 0 || static_cast<size_t>(index) >= list.vertices.size()) {
      Log::Error(fmt::format("batch names vertex {} of {}", index, list.vertices.size()));
      return;
    }
    const render::Vertex& vertex = list.vertices[index];
    scratchPositions_.push_back(vertex.position.x);
    scratchPositions_.push_back(vertex.position.y);
    scratchUvs_.push_back(vertex.uv.x);
    scratchUvs_.push_back(vertex.uv.y);
    scratchColors_.push_back(Premultiply(vertex.color));
  }
  // Without indices SDL takes the copied vertices in order, three to a triangle.
  if (SDL_RenderGeometryRaw(renderer_, texture, scratchPositions_.data(), 2 * sizeof(float),
                            reinterpret_cast<const SDL_Color*>(scratchColors_.data()), sizeof(uint32_t),
                            scratchUvs_.data(), 2 * sizeof(float), static_cast<int>(scratchColors_.size()),
                            nullptr, 0, 0) != 0) {
    Log::Error(fmt::format("batch not drawn: {}", SDL_GetError()));
  }
}

void SdlDevice::Present() {
  SDL_RenderPresent(renderer_);
  // The back buffer's content is undefined after a present, so ReadPixels refuses until a window
  // pass is drawn again.
  windowDrawn_ = false;
}

render::Bitmap SdlDevice::ReadPixels() {
  if (!windowDrawn_) {
    Log::Error("window pixels read with nothing drawn since the last present");
    return {};
  }
  // Reading takes from the current target, so the window has to be selected.
  SDL_SetRenderTarget(renderer_, nullptr);
  render::Bitmap bitmap;
  bitmap.width = Width();
  bitmap.height = Height();
  if (bitmap.Empty()) return {};
  bitmap.pixels.resize(static_cast<size_t>(bitmap.width) * bitmap.height);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                           bitmap.width * 4) != 0) {
    Log::Error(fmt::format("window pixels not read: {}", SDL_GetError()));
    return {};
  }
  // Blending leaves arbitrary alpha in the window's pixels; forcing it to 255 keeps a saved image
  // opaque.
  for (uint32_t& pixel : bitmap.pixels) pixel |= 0xFF000000u;
  return bitmap;
}

}  // namespace engine::sdl
