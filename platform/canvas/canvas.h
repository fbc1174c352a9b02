// The root of a tree of canvas elements. Canvas units are design units with y up and the origin at the
// canvas centre; the canvas object sits at the world origin, so a canvas element's world space is canvas
// space. Every frame the canvas fits its rectangle to the screen (through its scaler), and in the draw
// phase paints its tree in hierarchy order into the frame's draw list.
#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/render/backend.h"
#include "platform/render/painter.h"
#include "platform/scene/component.h"

namespace engine {

class Graphic;
class RectTransform;

class Canvas : public Component {
 public:
  // Canvases are painted by ascending order, later ones on top; equal orders keep their creation order.
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order);

  // Device pixels per canvas unit, and the canvas size in canvas units.
  float ScaleFactor() const { return scale_; }
  Vec2 Size() const { return size_; }
  // Fits the canvas to the screen now; the frame does it before input and before layout.
  void Refresh();

  // Window pixels (origin top left, y down) to canvas units and back.
  Vec2 ScreenToCanvas(Vec2 screen) const;
  Vec2 CanvasToScreen(Vec2 canvasPoint) const;
  Affine2 CanvasToDevice() const;

  // Paints this canvas's tree into the painter's current pass.
  void Paint(render::Painter& painter);
  // The top-most raycast target at a canvas point: later siblings cover earlier ones, graphics under a
  // group that does not block are passed over, and a rect mask hides what lies outside it.
  Graphic* Raycast(Vec2 canvasPoint) const;
  // Whether an object would be painted: active, not faded out by its groups, and not wholly clipped by a
  // mask or the canvas edges.
  bool IsVisible(const Object& object) const;

  // The root canvas above (or on) an object, or null.
  static Canvas* Of(const Object& object);
  // The enabled root canvases, by sorting order.
  static const std::vector<Canvas*>& All();
  // A canvas point in the local space of a rect transform (the space of its LocalRect).
  static Vec2 CanvasToLocal(const RectTransform& rect, Vec2 canvasPoint);
  // A window point in the local space of a rect transform, through its canvas; false when the rect is
  // not under an enabled canvas or is scaled to nothing.
  static bool ScreenToLocal(const RectTransform& rect, Vec2 screen, Vec2& local);

  // Paints every root canvas into the painter's current pass.
  static void PaintAll(render::Painter& painter);
  // The frame's draw list (the world's cameras and the canvases); built with or without a device.
  static const render::DrawList& FrameList();
  // Paints every canvas as a window pass over what the cameras drew; a step of the frame's draw phase.
  static void DrawFrame(render::Painter& painter);
  // The canvas draws after the cameras.
  static constexpr int kCanvasDrawStep = 100;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  int sortingOrder_ = 0;
  uint64_t serial_ = 0;
  float scale_ = 1;
  Vec2 size_{1080, 1920};
};

namespace detail {
// Installs the canvas's frame hooks (input, layout, draw) once.
void InstallCanvasHooks();
}  // namespace detail

}  // namespace engine
