// A texture on the canvas shown through a uv rectangle, such as a camera's render texture. The uv
// rectangle is in the texture's viewport convention: 0..1 with y up, (0, 0, 1, 1) showing all of it.
#pragma once

#include "platform/canvas/graphic.h"
#include "platform/render/backend.h"

namespace engine {

class RawImage : public Graphic {
 public:
  render::TextureId Texture() const { return texture_; }
  void SetTexture(render::TextureId texture) { texture_ = texture; }
  engine::Rect UvRect() const { return uvRect_; }
  void SetUvRect(engine::Rect uv) { uvRect_ = uv; }

  // Where a local point of the rectangle falls in the texture's viewport (0..1, y up), through the uv
  // rectangle; false when the rectangle has no area.
  bool LocalToViewport(Vec2 local, Vec2& viewport) const;

  void Paint(CanvasPaint& paint) override;

 private:
  render::TextureId texture_ = 0;
  engine::Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
