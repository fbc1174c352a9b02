// A dim cover over its rectangle with an elliptic hole in it: the loading iris and the tutorial spot.
// The hole's centre is a local point of the rectangle and its size the ellipse's width and height;
// both can be tweened. Taps inside the hole pass through to what lies below.
#pragma once

#include "platform/canvas/graphic.h"
#include "platform/canvas/image.h"

namespace engine {

class IrisCutout : public Graphic {
 public:
  IrisCutout() { SetColor({0, 0, 0, 0.75f}); }

  Vec2 HoleCenter() const { return holeCenter_; }
  void SetHoleCenter(Vec2 local) { holeCenter_ = local; }
  Vec2 HoleSize() const { return holeSize_; }
  void SetHoleSize(Vec2 size) { holeSize_ = {std::max(size.x, 0.0f), std::max(size.y, 0.0f)}; }
  // Segments of the whole ellipse; more make a rounder hole.
  int Segments() const { return segments_; }
  void SetSegments(int segments) { segments_ = std::max(segments, 8) / 4 * 4; }

  // The cover's triangles in local space for the current hole.
  const ImageMesh& Mesh();
  void Paint(CanvasPaint& paint) override;
  bool Hit(Vec2 canvasPoint) const override;

 private:
  Vec2 holeCenter_{0, 0};
  Vec2 holeSize_{0, 0};
  int segments_ = 64;
  ImageMesh mesh_;
};

}  // namespace engine
