// Base of everything drawn in the world by a camera: sprites, lines, trails, particles, world text.
// Renderers are drawn by sorting layer, then order, then from high y to low y (units seen from above).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/painter.h"
#include "platform/scene/component.h"

namespace engine {

class Camera;

class Renderer : public Component {
 public:
  Renderer();
  ~Renderer() override;

  int SortingLayer() const { return sortingLayer_; }
  void SetSortingLayer(int layer) { sortingLayer_ = layer; }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  // Cameras draw only renderers whose layer bit (0 to 31) is in their mask.
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  // Draws with the painter mapping world units to the camera's target pixels.
  virtual void Draw(render::Painter& painter, const Camera& camera) = 0;
  // World-space bounds for culling; an empty rect means "always draw".
  virtual engine::Rect Bounds() const { return {}; }

  // Every renderer in existence, active or not; cameras pick theirs from it each frame.
  static const std::vector<Renderer*>& All();
  // Increases with creation; equal sort keys draw in creation order.
  uint64_t Serial() const { return serial_; }

 private:
  int sortingLayer_ = 0;
  int sortingOrder_ = 0;
  int layer_ = 0;
  uint64_t serial_;
  size_t registryIndex_;
};

}  // namespace engine
