/*
 * Turns queued input into calls on the handler interfaces of canvas components. ProcessFrame
 * replays the pointer events in order, then sends text and keys to the focused component. Press
 * picks the targets and stores them, Move and Release act on those through one shared
 * PointerEventData, and Release clears them. A press that travels as far as the drag threshold
 * gives up its click; if it has a drag target, the pointer-up is sent first and the drag calls
 * follow.
 */
#include "platform/canvas/event_system.h"

#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/canvas/focus.h"
#include "platform/canvas/graphic.h"
#include "platform/input/keyboard.h"
#include "platform/scene/object.h"

namespace engine {

namespace {
struct EventState {
  InputFrame queued;
  PointerEventData data;
  bool pressed = false;
  bool dragging = false;
  bool clickEligible = false;
  bool upSent = false;
  Ref<Object> pressTarget;  // the object that took the press (down or click handler)
  Ref<Object> dragTarget;   // the object that handles dragging
  Ref<Canvas> pressCanvas;
  float dragThreshold = 10;
};

EventState& S() {
  static EventState* s = new EventState;
  return *s;
}

// The first enabled component implementing T on `object` or its parents.
template <typename T>
T* FindHandler(Object* object, Object** owner = nullptr) {
  for (Object* o = object; o; o = o->Parent()) {
    // An inactive or dying object ends the search, so its parents are not tried; owner is then
    // left as the caller set it.
    if (!o->ActiveInHierarchy() || o->IsDestroying()) return nullptr;
    for (auto& c : o->Components()) {
      if (!c->Enabled() || c->IsDestroying()) continue;
      if (auto* handler = dynamic_cast<T*>(c.get())) {
        if (owner) *owner = o;
        return handler;
      }
    }
  }
  return nullptr;
}

// The same on one object only.
template <typename T>
T* HandlerOn(Object* object) {
  // Checked on every event, so a target that was deactivated during a press gets no more calls.
  if (!object || !object->ActiveInHierarchy()) return nullptr;
  for (auto& c : object->Components())
    if (c->Enabled() && !c->IsDestroying())
      if (auto* handler = dynamic_cast<T*>(c.get())) return handler;
  return nullptr;
}

Object* OwnerOf(Graphic* graphic) { return graphic ? &graphic->Owner() : nullptr; }

Vec2 ToCanvas(Vec2 screen, Canvas* canvas) {
  // A press that hit no canvas is measured in the top-most one; with no canvases the units stay
  // pixels.
  if (!canvas) {
    const auto& all = Canvas::All();
    canvas = all.empty() ? nullptr : all.back();
  }
  return canvas ? canvas->ScreenToCanvas(screen) : screen;
}

// The top-most canvas first; `pointOn` gives the point in a canvas's units.
template <typename F>
RaycastResult RaycastCanvases(F pointOn) {
  RaycastResult result;
  const auto& all = Canvas::All();
  for (size_t i = all.size(); i-- > 0;) {
    if (Graphic* g = all[i]->Raycast(pointOn(*all[i]))) {
      result.graphic = g;
      result.canvas = all[i];
      FindHandler<IPointerClickHandler>(&g->Owner(), &result.handler);
      break;
    }
  }
  return result;
}

void SendUp() {
  auto& s = S();
  // One press sends at most one pointer-up, either when dragging begins or at release.
  if (s.upSent) return;
  s.upSent = true;
  if (auto* up = HandlerOn<IPointerUpHandler>(s.pressTarget.Get())) up->OnPointerUp(s.data);
}

void Press(const PointerEvent& e) {
  auto& s = S();
  RaycastResult r = EventSystem::RaycastScreen(e.screen);
  s.pressCanvas = r.canvas;
  s.data = {};
  s.data.position = s.data.pressPosition = ToCanvas(e.screen, r.canvas);
  s.data.screen = e.screen;
  s.data.hit = r.graphic;
  Object* hit = OwnerOf(r.graphic);
  if (Component* focus = Focus::Current()) {
    Object& owner = focus->Owner();
    // Pressing the focused object or something inside it keeps the focus; pressing anywhere else
    // drops it before the press handlers run.
    if (!hit || (hit != &owner && !hit->IsDescendantOf(owner))) Focus::Set(nullptr);
  }
  s.pressed = true;
  s.dragging = false;
  s.clickEligible = true;
  s.upSent = false;
  Object* target = nullptr;
  IPointerDownHandler* down = FindHandler<IPointerDownHandler>(hit, &target);
  // A click handler can own the press without any down call; Release needs this target to accept
  // the click.
  if (!down) FindHandler<IPointerClickHandler>(hit, &target);
  s.pressTarget = target;
  Object* dragger = nullptr;
  FindHandler<IDragHandler>(hit, &dragger);
  s.dragTarget = dragger;
  if (down) down->OnPointerDown(s.data);
  if (auto* init = HandlerOn<IInitializePotentialDragHandler>(s.dragTarget.Get()))
    init->OnInitializePotentialDrag(s.data);
}

// Follows the held pointer to a new position.
Vec2 Track(const PointerEvent& e) {
  auto& s = S();
  // Keeps using the canvas of the press, so positions and deltas stay in one set of units when the
  // pointer crosses canvases.
  Vec2 p = ToCanvas(e.screen, s.pressCanvas.Get());
  s.data.delta = p - s.data.position;
  s.data.position = p;
  s.data.screen = e.screen;
  return p;
}

void Move(const PointerEvent& e) {
  auto& s = S();
  Vec2 p = Track(e);
  // Measured from the press point, not the last move: with a threshold of 10, an offset of (6, 8)
  // has length 10 and counts.
  if (!s.dragging && glm::length(p - s.data.pressPosition) >= s.dragThreshold) {
    // Holds even with nothing to drag, and even if the pointer comes back.
    s.clickEligible = false;
    if (s.dragTarget) {
      s.dragging = s.data.dragging = true;
      SendUp();
      if (auto* begin = HandlerOn<IBeginDragHandler>(s.dragTarget.Get())) begin->OnBeginDrag(s.data);
    }
  }
  if (s.dragging)
    if (auto* drag = HandlerOn<IDragHandler>(s.dragTarget.Get())) drag->OnDrag(s.data);
}

void Release(const PointerEvent& e) {
  auto& s = S();
  Track(e);
  SendUp();
  if (s.clickEligible && s.pressTarget) {
    // Looks again at the release point: the click counts only if its handler's object is the one
    // that took the press.
    RaycastResult r = EventSystem::RaycastScreen(e.screen);
    s.data.hit = r.graphic;
    Object* owner = nullptr;
    IPointerClickHandler* click = FindHandler<IPointerClickHandler>(OwnerOf(r.graphic), &owner);
    if (click && owner == s.pressTarget.Get()) click->OnPointerClick(s.data);
  }
  if (s.dragging)
    if (auto* end = HandlerOn<IEndDragHandler>(s.dragTarget.Get())) end->OnEndDrag(s.data);
  s.pressed = s.dragging = false;
  s.pressTarget.Reset();
  s.dragTarget.Reset();
  s.pressCanvas.Reset();
}

void Scroll(const PointerEvent& e) {
  RaycastResult r = EventSystem::RaycastScreen(e.screen);
  // A separate record, so scrolling during a held press leaves that press's data alone.
  PointerEventData data;
  data.position = data.pressPosition = ToCanvas(e.screen, r.canvas);
  data.screen = e.screen;
  data.wheelY = e.wheelY;
  data.hit = r.graphic;
  if (auto* handler = FindHandler<IScrollHandler>(OwnerOf(r.graphic))) handler->OnScroll(data);
}
}  // namespace

void EventSystem::Queue(const InputFrame& frame) {
  detail::InstallCanvasHooks();
  auto& q = S().queued;
  // Appends, so several calls within a frame add up in order; the control and shift flags take the
  // last call's state.
  q.pointer.insert(q.pointer.end(), frame.pointer.begin(), frame.pointer.end());
  q.keys.insert(q.keys.end(), frame.keys.begin(), frame.keys.end());
  q.text += frame.text;
  q.leftControl = frame.leftControl;
  q.leftShift = frame.leftShift;
}

void EventSystem::ProcessFrame() {
  auto& s = S();
  // Handlers may queue input (a test driver does); what they queue waits for the next frame.
  InputFrame frame;
  std::swap(frame, s.queued);
  Keyboard::SetFrame(frame);
  for (const PointerEvent& e : frame.pointer) {
    switch (e.kind) {
      case PointerKind::Down:
        if (e.button != 0) break;
        // A second down without an up closes the first press, so its target still gets a
        // pointer-up.
        if (s.pressed) Release(e);
        Press(e);
        break;
      case PointerKind::Move:
        if (s.pressed) Move(e);
        break;
      case PointerKind::Up:
        if (e.button == 0 && s.pressed) Release(e);
        break;
      case PointerKind::Wheel: Scroll(e); break;
    }
  }
  if (!frame.text.empty())
    if (auto* keyboard = dynamic_cast<IKeyboardHandler*>(Focus::Current())) {
      keyboard->OnTextInput(frame.text);
    }
  // Focus is read again for each key, because OnKey may move it.
  for (Key key : frame.keys)
    if (auto* keyboard = dynamic_cast<IKeyboardHandler*>(Focus::Current())) keyboard->OnKey(key);
  // Keep the buffers' capacity so that an idle frame allocates nothing.
  frame.Clear();
  // Input queued by handlers must not be swapped away, so the buffers return only when the queue
  // is empty.
  if (s.queued.pointer.empty() && s.queued.keys.empty() && s.queued.text.empty()) std::swap(frame, s.queued);
}

RaycastResult EventSystem::Raycast(Vec2 canvasPoint) {
  return RaycastCanvases([canvasPoint](const Canvas&) { return canvasPoint; });
}

RaycastResult EventSystem::RaycastScreen(Vec2 screen) {
  return RaycastCanvases([screen](const Canvas& c) { return c.ScreenToCanvas(screen); });
}

Vec2 EventSystem::CenterOf(const Object& object) {
  if (RectTransform* rect = object.Rect()) return rect->WorldRect().Center();
  return Vec2(object.GetTransform().Position());
}

bool EventSystem::IsReachable(const Object& object) {
  Canvas* canvas = Canvas::Of(object);
  if (!canvas || !canvas->IsVisible(object)) return false;
  RaycastResult r = Raycast(CenterOf(object));
  if (!r.graphic) return false;
  const Object& hit = r.graphic->Owner();
  // Hitting a descendant, such as a label on a button, or an ancestor also counts as reaching the
  // object.
  return &hit == &object || hit.IsDescendantOf(object) || object.IsDescendantOf(hit);
}

float EventSystem::DragThreshold() { return S().dragThreshold; }
void EventSystem::SetDragThreshold(float units) { S().dragThreshold = units; }

bool EventSystem::IsPressed() { return S().pressed; }
bool EventSystem::IsDragging() { return S().dragging; }

}  // namespace engine
