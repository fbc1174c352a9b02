// The drawing device on an SDL_Renderer: textures, render targets and draw lists.
#pragma once

#include <unordered_map>
#include <vector>

#include "platform/render/backend.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

// A render target holds premultiplied colour, since blending into a transparent target premultiplies;
// batches that sample one premultiply their vertex colours and blend accordingly, so a target drawn
// with a fade or over a background looks as its content would drawn there directly.
class SdlDevice : public render::Device {
 public:
  // The renderer belongs to the window and outlives the device.
  explicit SdlDevice(SDL_Renderer* renderer);
  ~SdlDevice() override;
  SdlDevice(const SdlDevice&) = delete;
  SdlDevice& operator=(const SdlDevice&) = delete;

  // 0 on failure (an empty bitmap, or one the renderer cannot hold).
  render::TextureId CreateTexture(const render::Bitmap& bitmap) override;
  // The bitmap must lie inside the texture.
  void UpdateTexture(render::TextureId texture, int x, int y, const render::Bitmap& bitmap) override;
  // Starts transparent.
  render::TextureId CreateRenderTarget(int width, int height) override;
  void DestroyTexture(render::TextureId texture) override;
  int Width() const override;
  int Height() const override;
  // A pass or batch that names an unknown texture or reaches past the arrays is skipped and logged.
  void Submit(const render::DrawList& list) override;
  void Present() override;
  // Reads the window between Submit and Present; after Present the window's pixels are undefined, so
  // it returns an empty bitmap then. Alpha is opaque.
  render::Bitmap ReadPixels() override;

 private:
  struct Texture {
    SDL_Texture* handle = nullptr;
    int width = 0;
    int height = 0;
    bool target = false;
  };
  const Texture* Find(render::TextureId texture) const;
  render::TextureId Add(const Texture& texture);
  void Draw(const render::DrawList& list, const render::Batch& batch);
  void DrawPremultiplied(const render::DrawList& list, const render::Batch& batch, SDL_Texture* texture);

  SDL_Renderer* renderer_;
  std::unordered_map<render::TextureId, Texture> textures_;
  render::TextureId nextId_ = 1;
  bool windowDrawn_ = false;
  bool warnedBlend_ = false;
  // Reused for batches that sample a render target.
  std::vector<float> scratchPositions_;
  std::vector<float> scratchUvs_;
  std::vector<uint32_t> scratchColors_;
};

}  // namespace engine::sdl
