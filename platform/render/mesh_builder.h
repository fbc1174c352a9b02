// Triangles gathered before they go to the painter in one call. Renderers share one builder while drawing,
// so a frame reuses its buffers and allocates nothing once they have grown.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/painter.h"

namespace engine::render {

class MeshBuilder {
 public:
  void Clear();
  bool Empty() const { return indices_.empty(); }
  int VertexCount() const { return static_cast<int>(positions_.size()); }
  int AddVertex(Vec2 position, Vec2 uv, uint32_t color);
  void AddTriangle(int a, int b, int c);
  // Two triangles over four vertices from `first`, in the corner order of Painter::Quad.
  void AddQuad(int first);
  // Gives every vertex one colour, to draw the same shape again in another.
  void SetColor(uint32_t color);
  // Moves every uv from one texture rectangle to the same place in another.
  void MapUv(Rect from, Rect to);
  void Submit(Painter& painter, TextureId texture, BlendMode blend = BlendMode::Alpha) const;

  // The builder of the drawing in progress; a renderer clears it before use and submits before returning.
  static MeshBuilder& Shared();

 private:
  std::vector<Vec2> positions_;
  std::vector<Vec2> uvs_;
  std::vector<uint32_t> colors_;
  std::vector<int> indices_;
};

}  // namespace engine::render
