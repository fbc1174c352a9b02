// A sprite on the canvas, tinted by the graphic's colour: stretched over the rectangle (simple), cut in
// nine by the sprite's borders so that corners keep their size (sliced), or partly shown (filled:
// horizontally, vertically or round the centre). Without a sprite it is a plain rectangle of its colour.
#pragma once

#include <vector>

#include "platform/canvas/graphic.h"
#include "platform/canvas/layout.h"
#include "platform/render/sprite.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class ImageFill { Horizontal, Vertical, Radial360 };

// Triangles in the rectangle's local space with texture coordinates (v down, as sprites are).
struct ImageMesh {
  std::vector<Vec2> positions;
  std::vector<Vec2> uvs;
  std::vector<int> indices;

  void Clear();
  // A quad from its lower left and upper right corners; uv corners follow the same corners.
  void AddQuad(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax);
  int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
};

class Image : public Graphic, public ILayoutElement {
 public:
  const render::Sprite* GetSprite() const { return sprite_; }
  void SetSprite(const render::Sprite* sprite);
  ImageType Type() const { return type_; }
  void SetType(ImageType type);
  ImageFill Fill() const { return fill_; }
  void SetFill(ImageFill fill);
  // 0..1 of the image shown by a filled image.
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom,
  // 1 right, 2 top, 3 left.
  int FillOrigin() const { return origin_; }
  void SetFillOrigin(int origin);
  // Radial fills sweep clockwise by default.
  bool FillClockwise() const { return clockwise_; }
  void SetFillClockwise(bool clockwise);
  // Simple and filled images keep the sprite's aspect inside the rectangle, placed by the pivot.
  bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool on);
  // Sizes the rectangle to the sprite's pixel size.
  void SetNativeSize();

  // The geometry for the current rectangle, rebuilt when it or a setting changed.
  const ImageMesh& Mesh();
  void Paint(CanvasPaint& paint) override;
  LayoutSizes LayoutSize(int axis) const override;

 private:
  void Changed();
  void Build(engine::Rect rect);
  engine::Rect DrawingRect(engine::Rect rect) const;
  Vec2 SpriteUv(Vec2 fraction) const;

  const render::Sprite* sprite_ = nullptr;
  ImageType type_ = ImageType::Simple;
  ImageFill fill_ = ImageFill::Horizontal;
  float fillAmount_ = 1;
  int origin_ = 0;
  bool clockwise_ = true;
  bool preserveAspect_ = false;

  ImageMesh mesh_;
  bool meshDirty_ = true;
  engine::Rect meshRect_;
};

namespace detail {
// Maps a local mesh through a transform into the painter with one colour; shared by the graphics that
// build meshes.
void PaintMesh(render::Painter& painter, const Affine2& toWorld, render::TextureId texture,
               const ImageMesh& mesh, Color color);
}  // namespace detail

}  // namespace engine
