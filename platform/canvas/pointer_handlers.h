// What the event system tells canvas components about the pointer, and the interfaces that receive it.
// An event goes to the first object, from the one hit upwards through its parents, that has an enabled
// component implementing the interface. Drag events go to the object that handles IDragHandler.
#pragma once

#include <string_view>

#include "platform/base/math.h"
#include "platform/input/input.h"
#include "platform/scene/ref.h"

namespace engine {

class Object;
class Graphic;

struct PointerEventData {
  Vec2 position;       // canvas units
  Vec2 delta;          // canvas units since the previous event of this press
  Vec2 pressPosition;  // where the press began
  Vec2 screen;         // window pixels
  float wheelY = 0;    // wheel notches, positive away from the user
  Ref<Graphic> hit;    // the graphic under the pointer, if any
  bool dragging = false;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& event) = 0;
};

// Sent to the object that took the press, when the press ends or a drag takes it over.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& event) = 0;
};

// A press and release on the same object, without a drag in between.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& event) = 0;
};

// At the press, before the pointer has moved far enough to drag; a scroll view stops gliding here.
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(const PointerEventData& event) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& event) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& event) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& event) = 0;
};

class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(const PointerEventData& event) = 0;
};

// Keyboard input for the focused component (an input field being edited).
class IKeyboardHandler {
 public:
  virtual ~IKeyboardHandler() = default;
  // UTF-8 typed since the last frame, as the window gave it.
  virtual void OnTextInput(std::string_view text) = 0;
  virtual void OnKey(Key key) = 0;
  // Focus moved elsewhere: a press outside the focused object, or another took it.
  virtual void OnFocusLost() = 0;
};

}  // namespace engine
