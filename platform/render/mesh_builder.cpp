/*
 * Gathers vertices in three parallel arrays with an index list and passes them to
 * Painter::Triangles in one call. Submit leaves the contents in place, so SetColor or MapUv can
 * change them for another Submit; Clear starts a new shape.
 */
#include "platform/render/mesh_builder.h"

#include <algorithm>

namespace engine::render {

void MeshBuilder::Clear() {
  positions_.clear();
  uvs_.clear();
  colors_.clear();
  indices_.clear();
}

int MeshBuilder::AddVertex(Vec2 position, Vec2 uv, uint32_t color) {
  positions_.push_back(position);
  uvs_.push_back(uv);
  colors_.push_back(color);
  return static_cast<int>(positions_.size()) - 1;
}

void MeshBuilder::AddTriangle(int a, int b, int c) {
  indices_.push_back(a);
  indices_.push_back(b);
  indices_.push_back(c);
}

void MeshBuilder::AddQuad(int first) {
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first, first + 2, first + 3);
}

void MeshBuilder::SetColor(uint32_t color) { std::fill(colors_.begin(), colors_.end(), color); }

void MeshBuilder::MapUv(Rect from, Rect to) {
  // A source without width or height would divide by zero, so the uvs then stay as they are.
  if (from == to || from.width == 0 || from.height == 0) return;
  for (Vec2& uv : uvs_)
    uv = {to.x + (uv.x - from.x) / from.width * to.width, to.y + (uv.y - from.y) / from.height * to.height};
}

void MeshBuilder::Submit(Painter& painter, TextureId texture, BlendMode blend) const {
  painter.Triangles(texture, positions_, uvs_, colors_, indices_, blend);
}

MeshBuilder& MeshBuilder::Shared() {
  static MeshBuilder* shared = new MeshBuilder;
  return *shared;
}

}  // namespace engine::render
