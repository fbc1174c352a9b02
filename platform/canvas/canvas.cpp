/*
 * Keeps the enabled canvases in one sorted list and drives them through frame hooks that are
 * installed once. Refresh fits a canvas to the screen and sets the scale that the coordinate
 * conversions use, so it runs before input and again before layout. Painting and raycasting walk
 * the object tree in the same order, parents before children, carrying group and mask state down.
 * Both borrow one shared scratch stack, and All refills a shared list too, so these calls must not
 * run concurrently.
 */
#include "platform/canvas/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/canvas_scaler.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/layout.h"
#include "platform/canvas/rect_mask.h"
#include "platform/canvas/screen.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace engine {

namespace {
struct CanvasState {
  std::vector<Canvas*> enabled;          // by sorting order, then creation
  std::vector<Canvas*> roots;            // scratch: the enabled ones not under another canvas
  std::vector<CanvasElement*> elements;  // scratch stack of the tree walks
  uint64_t nextSerial = 1;
  bool hooks = false;
};

CanvasState& S() {
  // Never destroyed: canvases may be torn down by static destructors of other rows.
  static CanvasState* s = new CanvasState;
  return *s;
}

bool UnderAnotherCanvas(const Canvas& canvas) {
  for (const Object* o = canvas.Owner().Parent(); o; o = o->Parent())
    if (Canvas* c = o->Get<Canvas>(); c && c->Enabled()) return true;
  return false;
}

// Pushes the enabled canvas elements of an object on the scratch stack; returns where they start.
size_t PushElements(const Object& o) {
  auto& stack = S().elements;
  // Each walk appends above what is already there and must shrink the stack back to its own start.
  // Callers keep indexes, which stay valid if the vector grows.
  size_t start = stack.size();
  for (auto& c : o.Components()) {
    auto* e = dynamic_cast<CanvasElement*>(c.get());
    if (e && e->Enabled() && !e->IsDestroying()) stack.push_back(e);
  }
  return start;
}

struct PaintWalk {
  render::Painter& painter;
  bool clipped = false;
  Rect clip;
};

void PaintTree(const Object& o, PaintWalk& walk, float alpha) {
  if (!o.ActiveInHierarchy() || o.IsDestroying()) return;
  auto& stack = S().elements;
  size_t start = PushElements(o);
  size_t end = stack.size();
  const RectMask* mask = nullptr;
  // Groups are resolved before any graphic is painted, so component order on the object does not
  // matter. Under an inherited alpha of 0.5, a group of 0.5 gives 0.25, or 0.5 if it ignores its
  // parents.
  for (size_t i = start; i < end; ++i) {
    CanvasElement* e = stack[i];
    if (e->ElementKind() == CanvasElement::Kind::Group) {
      auto* group = static_cast<CanvasGroup*>(e);
      alpha = group->IgnoreParentGroups() ? group->Alpha() : alpha * group->Alpha();
    } else if (e->ElementKind() == CanvasElement::Kind::Mask) {
      mask = static_cast<RectMask*>(e);
    }
  }
  for (size_t i = start; i < end; ++i) {
    if (stack[i]->ElementKind() != CanvasElement::Kind::Graphic) continue;
    auto* graphic = static_cast<Graphic*>(stack[i]);
    if (alpha * graphic->Alpha() <= 0) continue;
    // Inside a mask, graphics wholly outside it are skipped: long scrolled lists cost only what shows.
    if (walk.clipped) {
      RectTransform* rect = graphic->Rect();
      if (rect && !rect->WorldRect().Overlaps(walk.clip)) continue;
    }
    CanvasPaint paint{walk.painter, alpha};
    graphic->Paint(paint);
  }
  stack.resize(start);

  bool wasClipped = walk.clipped;
  Rect oldClip = walk.clip;
  // The mask applies to the children alone: this object's own graphics were painted above, under
  // the outer clip.
  if (mask) {
    Rect clip = mask->ClipRect();
    if (walk.clipped) clip = clip.Intersect(walk.clip);
    // Leaves before PushClip and before the walk changes, so there is nothing to undo.
    if (clip.width <= 0 || clip.height <= 0) return;
    walk.painter.PushClip(clip);
    walk.clipped = true;
    walk.clip = clip;
  }
  for (const Object* child : o.Children()) PaintTree(*child, walk, alpha);
  if (mask) {
    walk.painter.PopClip();
    walk.clipped = wasClipped;
    walk.clip = oldClip;
  }
}

// Visits in paint order and lets later hits overwrite earlier ones, so the last one written is the
// top-most.
void RaycastTree(const Object& o, Vec2 point, bool blocks, Graphic*& hit) {
  if (!o.ActiveInHierarchy() || o.IsDestroying()) return;
  auto& stack = S().elements;
  size_t start = PushElements(o);
  size_t end = stack.size();
  bool outsideMask = false;
  for (size_t i = start; i < end; ++i) {
    CanvasElement* e = stack[i];
    if (e->ElementKind() == CanvasElement::Kind::Group) {
      auto* group = static_cast<CanvasGroup*>(e);
      blocks = group->IgnoreParentGroups() ? group->BlocksRaycasts() : blocks && group->BlocksRaycasts();
    } else if (e->ElementKind() == CanvasElement::Kind::Mask) {
      if (!static_cast<RectMask*>(e)->ClipRect().Contains(point)) outsideMask = true;
    }
  }
  for (size_t i = start; i < end && blocks; ++i) {
    if (stack[i]->ElementKind() != CanvasElement::Kind::Graphic) continue;
    auto* graphic = static_cast<Graphic*>(stack[i]);
    if (graphic->RaycastTarget() && graphic->Hit(point)) hit = graphic;
  }
  stack.resize(start);
  // A graphic on the mask's own object can still be hit from outside the mask; its children
  // cannot.
  if (outsideMask) return;
  // Children are visited even when blocks is false, since a group below that ignores its parents
  // can turn it on again.
  for (const Object* child : o.Children()) RaycastTree(*child, point, blocks, hit);
}
}  // namespace

// A disabled canvas is not in the list, so its order takes effect when OnEnable adds it and sorts
// again.
void Canvas::SetSortingOrder(int order) {
  sortingOrder_ = order;
  auto& all = S().enabled;
  std::stable_sort(all.begin(), all.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder_ != b->sortingOrder_ ? a->sortingOrder_ < b->sortingOrder_
                                                : a->serial_ < b->serial_;
  });
}

void Canvas::Awake() {
  detail::InstallCanvasHooks();
  // Taken in Awake rather than OnEnable, so disabling and enabling a canvas keeps its place among
  // equal orders.
  serial_ = S().nextSerial++;
  if (!Owner().Rect())
    Log::Error(fmt::format("Canvas on '{}' needs a canvas element (Object::CreateUI)", Name()));
}

void Canvas::OnEnable() {
  S().enabled.push_back(this);
  SetSortingOrder(sortingOrder_);
  Refresh();
}

void Canvas::OnDisable() { std::erase(S().enabled, this); }

void Canvas::Refresh() {
  int width = Screen::Width(), height = Screen::Height();
  auto* scaler = Get<CanvasScaler>();
  float scale = scaler && scaler->Enabled() ? scaler->ScaleFor(width, height) : 1.0f;
  // The conversions divide by scale_, so a zero, negative, infinite or NaN scale falls back to 1.
  // A width of 1080 pixels at scale 0.5 is 2160 units.
  scale_ = std::isfinite(scale) && scale > 0 ? scale : 1.0f;
  size_ = {static_cast<float>(width) / scale_, static_cast<float>(height) / scale_};
  RectTransform* rect = Rect();
  if (!rect) return;
  Vec2 centre{0.5f, 0.5f};
  if (rect->AnchorMin() != centre || rect->AnchorMax() != centre) rect->SetAnchors(centre, centre);
  if (rect->Pivot() != centre) rect->SetPivot(centre);
  rect->SetAnchoredPosition({0, 0});
  rect->SetSizeDelta(size_);
}

Vec2 Canvas::ScreenToCanvas(Vec2 screen) const {
  // On a 1080 by 1920 screen at scale 1, pixel (0, 0) becomes (-540, 960).
  return {(screen.x - Screen::Width() * 0.5f) / scale_, (Screen::Height() * 0.5f - screen.y) / scale_};
}

Vec2 Canvas::CanvasToScreen(Vec2 p) const {
  return {Screen::Width() * 0.5f + p.x * scale_, Screen::Height() * 0.5f - p.y * scale_};
}

Affine2 Canvas::CanvasToDevice() const {
  Affine2 m;
  m.a = scale_;
  // Negative because canvas y points up and device y down; the matrix must agree with
  // CanvasToScreen.
  m.d = -scale_;
  m.tx = Screen::Width() * 0.5f;
  m.ty = Screen::Height() * 0.5f;
  return m;
}

void Canvas::Paint(render::Painter& painter) {
  Affine2 saved = painter.GetTransform();
  painter.SetTransform(CanvasToDevice());
  PaintWalk walk{painter, false, {}};
  PaintTree(Owner(), walk, 1);
  painter.SetTransform(saved);
}

Graphic* Canvas::Raycast(Vec2 canvasPoint) const {
  Graphic* hit = nullptr;
  RaycastTree(Owner(), canvasPoint, true, hit);
  return hit;
}

bool Canvas::IsVisible(const Object& object) const {
  if (!object.ActiveInHierarchy() || object.IsDestroying()) return false;
  if (&object != &Owner() && !object.IsDescendantOf(Owner())) return false;
  if (CanvasGroup::AlphaOf(object) <= 0) return false;
  if (Graphic* graphic = object.Get<Graphic>(); graphic && graphic->Enabled() && graphic->Alpha() <= 0)
    return false;
  RectTransform* rect = object.Rect();
  if (!rect) return true;
  engine::Rect area = rect->WorldRect();
  area = area.Intersect({-size_.x * 0.5f, -size_.y * 0.5f, size_.x, size_.y});
  // Starts at the parent, since a mask does not clip its own object, and stops once nothing is
  // left.
  for (const Object* o = object.Parent(); o && area.width > 0 && area.height > 0; o = o->Parent())
    if (RectMask* mask = o->Get<RectMask>(); mask && mask->Enabled()) area = area.Intersect(mask->ClipRect());
  return area.width > 0 && area.height > 0;
}

Canvas* Canvas::Of(const Object& object) {
  Canvas* found = nullptr;
  // Goes on to the top without stopping, so the outermost enabled canvas wins.
  for (const Object* o = &object; o; o = o->Parent())
    if (Canvas* c = o->Get<Canvas>(); c && c->Enabled()) found = c;
  return found;
}

// The returned list is refilled by the next call, so copy it to keep it. Roots keep the sorted
// order of the enabled list.
const std::vector<Canvas*>& Canvas::All() {
  auto& s = S();
  s.roots.clear();
  for (Canvas* c : s.enabled)
    if (!UnderAnotherCanvas(*c)) s.roots.push_back(c);
  return s.roots;
}

Vec2 Canvas::CanvasToLocal(const RectTransform& rect, Vec2 canvasPoint) {
  return rect.InverseTransformPoint(canvasPoint);
}

bool Canvas::ScreenToLocal(const RectTransform& rect, Vec2 screen, Vec2& local) {
  Canvas* canvas = Of(rect.Owner());
  if (!canvas) return false;
  const Affine2& m = rect.LocalToWorld();
  // A zero determinant means the transform has no inverse; local is left untouched then.
  if (m.a * m.d - m.b * m.c == 0) return false;
  local = rect.InverseTransformPoint(canvas->ScreenToCanvas(screen));
  return true;
}

void Canvas::PaintAll(render::Painter& painter) {
  const auto& roots = All();
  // Indexed rather than iterated, because a call to All during painting would refill this same
  // vector.
  for (size_t i = 0; i < roots.size(); ++i) roots[i]->Paint(painter);
}

const render::DrawList& Canvas::FrameList() { return render::Graphics::FrameList(); }

void Canvas::DrawFrame(render::Painter& painter) {
  // Over the cameras' window pass when one drew, else on a cleared window.
  bool cameraDrew = false;
  // A camera drawing into a texture does not draw to the window, so it does not count.
  for (const Camera* camera : Camera::Enabled())
    if (!camera->TargetTexture()) cameraDrew = true;
  painter.BeginPass(0, Screen::Width(), Screen::Height(), Color::Black(), !cameraDrew);
  PaintAll(painter);
}

namespace detail {
namespace {
void RefreshCanvases() {
  // The screen size has to be updated first, since every Refresh reads it.
  if (render::Device* device = render::Graphics::GetDevice();
      device && (device->Width() != Screen::Width() || device->Height() != Screen::Height()))
    Screen::SetSize(device->Width(), device->Height());
  for (Canvas* c : S().enabled) c->Refresh();
}
}  // namespace

void InstallCanvasHooks() {
  if (S().hooks) return;
  S().hooks = true;
  World::AddPhaseHook(FramePhase::Input, [] {
    RefreshCanvases();
    EventSystem::ProcessFrame();
  });
  World::AddPhaseHook(FramePhase::Layout, [] {
    RefreshCanvases();
    Layout::Run();
  });
  render::Graphics::AddDrawStep(Canvas::kCanvasDrawStep,
                                [](render::Painter& painter) { Canvas::DrawFrame(painter); });
}
}  // namespace detail

}  // namespace engine
