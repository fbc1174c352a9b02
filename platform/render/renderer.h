// Base of everything drawn in the world by a camera: sprites, lines, trails, particles, world text.
// Renderers are drawn by sorting layer, then order, then from high y to low y (units seen from above).
#pragma once

#include "platform/render/painter.h"
#include "platform/scene/component.h"

namespace engine {

class Camera;

class Renderer : public Component {
 public:
  int SortingLayer() const { return sortingLayer_; }
  void SetSortingLayer(int layer) { sortingLayer_ = layer; }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  // Cameras draw only renderers whose layer bit is in their mask.
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  // Draws with the painter mapping world units to the camera's target pixels.
  virtual void Draw(render::Painter& painter, const Camera& camera) = 0;
  // World-space bounds for culling; an empty rect means "always draw".
  virtual engine::Rect Bounds() const { return {}; }

 private:
  int sortingLayer_ = 0;
  int sortingOrder_ = 0;
  int layer_ = 0;
};

}  // namespace engine
