// Turns the window's pointer, wheel and keyboard input into canvas events. The window layer queues each
// frame's input; in the input phase the event system converts window pixels to canvas units, raycasts
// the canvases from the top-most down, and delivers press, release, click, drag and scroll to the
// handlers on the object hit or its parents, and typed text and keys to the focused component. Only the
// primary button presses and drags. A pointer that travels past the drag threshold gives no click; if
// something above the press handles dragging, the drag ends the press at once (the pressed object gets
// its release) and goes to that handler.
#pragma once

#include "platform/canvas/pointer_handlers.h"
#include "platform/input/input.h"

namespace engine {

class Canvas;

// What a tap at a point would reach.
struct RaycastResult {
  Graphic* graphic = nullptr;  // the top-most raycast target, or null
  Object* handler = nullptr;   // the object that would take the click (IPointerClickHandler), or null
  Canvas* canvas = nullptr;    // the canvas of the graphic
};

class EventSystem {
 public:
  // Queues input for the next input phase (appended to what is queued).
  static void Queue(const InputFrame& frame);
  // Delivers the queued input; the input phase calls it.
  static void ProcessFrame();

  // The top-most raycast target at a canvas point, over every canvas.
  static RaycastResult Raycast(Vec2 canvasPoint);
  static RaycastResult RaycastScreen(Vec2 screen);
  // Whether a tap at an object's centre would reach it: it is visible and the raycast there hits it or
  // something inside it.
  static bool IsReachable(const Object& object);
  // The canvas point of an object's centre.
  static Vec2 CenterOf(const Object& object);

  // Canvas units the pointer must travel from the press before a drag begins.
  static float DragThreshold();
  static void SetDragThreshold(float units);

  // Whether a press is held, and whether it has become a drag.
  static bool IsPressed();
  static bool IsDragging();
};

}  // namespace engine
