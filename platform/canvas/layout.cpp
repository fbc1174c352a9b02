/*
 * Keeps a shared list of the enabled layout controllers and rebuilds the layouts that are out of
 * date. Run scans the list; a stale controller leads up through the enabled groups above it to a
 * root, and the layout is rebuilt from there. For each axis a rebuild calculates from the leaves
 * up, then sets rectangles from the root down. It ends by clearing dirty flags and storing
 * signatures, so the next scan passes over what stayed unchanged.
 */
#include "platform/canvas/layout.h"

#include <algorithm>

#include "platform/canvas/canvas.h"
#include "platform/canvas/layout_element.h"
#include "platform/canvas/layout_group.h"
#include "platform/scene/object.h"

namespace engine {

namespace {
std::vector<LayoutController*>& Controllers() {
  static auto* list = new std::vector<LayoutController*>;
  return *list;
}

bool HasController(const Object& o) {
  for (auto& c : o.Components())
    if (auto* lc = dynamic_cast<LayoutController*>(c.get()); lc && lc->Enabled() && !lc->IsDestroying())
      return true;
  return false;
}

LayoutGroup* GroupOf(const Object& o) {
  LayoutGroup* group = o.Get<LayoutGroup>();
  return group && group->Enabled() ? group : nullptr;
}

const Object& LayoutRoot(const Object& o) {
  const Object* root = &o;
  // Only an active parent with an enabled group extends the climb; a parent that has just a fitter
  // ends it.
  while (root->Parent() && root->Parent()->ActiveInHierarchy() && GroupOf(*root->Parent()))
    root = root->Parent();
  return *root;
}
}  // namespace

// Walks the controllers of a layout: an object's subtree is part of it as long as objects have
// controllers; an object without one is a leaf, and any layout below it is a layout of its own.
class LayoutWalk {
 public:
  static void Calculate(const Object& o, int axis) {
    if (!o.ActiveInHierarchy() || !HasController(o)) return;
    // Children go first, so a group can read the totals its nested groups have already computed.
    for (const Object* child : o.Children()) Calculate(*child, axis);
    for (auto& c : o.Components())
      if (auto* lc = dynamic_cast<LayoutController*>(c.get()); lc && lc->Enabled()) lc->CalculateLayout(axis);
  }
  static void Set(const Object& o, int axis) {
    if (!o.ActiveInHierarchy() || !HasController(o)) return;
    // A fitter sizes its own rectangle before a group on the same object places children in it.
    for (int pass = 0; pass < 2; ++pass)
      for (auto& c : o.Components())
        if (auto* lc = dynamic_cast<LayoutController*>(c.get());
            lc && lc->Enabled() && lc->controlsSelf_ == (pass == 0))
          lc->SetLayout(axis);
    // Children come after, since a nested group works within the size its parent has just set.
    for (const Object* child : o.Children()) Set(*child, axis);
  }
  static void Settle(const Object& o) {
    if (!o.ActiveInHierarchy() || !HasController(o)) return;
    for (auto& c : o.Components())
      if (auto* lc = dynamic_cast<LayoutController*>(c.get()); lc && lc->Enabled()) {
        lc->dirty_ = false;
        // Taken after both axes are set: the rebuild itself can change size versions, and an
        // earlier signature would look stale in the next scan.
        lc->signature_ = lc->Signature();
      }
    for (const Object* child : o.Children()) Settle(*child);
  }
  static void Rebuild(const Object& root) {
    for (int axis = 0; axis < 2; ++axis) {
      Calculate(root, axis);
      Set(root, axis);
    }
    Settle(root);
  }
  // The flag catches explicit marks; the signature catches changes nobody marked, such as a
  // rectangle resized from elsewhere.
  static bool NeedsRebuild(const LayoutController& c) { return c.dirty_ || c.Signature() != c.signature_; }
};

uint64_t LayoutController::Signature() const {
  RectTransform* rect = Rect();
  return rect ? Mix(1, rect->SizeVersion()) : 1;
}

void LayoutController::Awake() { detail::InstallCanvasHooks(); }

void LayoutController::OnEnable() {
  dirty_ = true;
  Controllers().push_back(this);
  Layout::MarkDirty(Owner());
}

void LayoutController::OnDisable() {
  std::erase(Controllers(), this);
  Layout::MarkDirty(Owner());
}

LayoutSizes Layout::SizesOf(const Object& object, int axis) {
  LayoutSizes out{0, 0, 0};
  for (auto& c : object.Components()) {
    if (!c->Enabled() || c->IsDestroying()) continue;
    auto* element = dynamic_cast<ILayoutElement*>(c.get());
    if (!element) continue;
    LayoutSizes s = element->LayoutSize(axis);
    out.min = std::max(out.min, s.min);
    out.preferred = std::max(out.preferred, s.preferred);
    out.flexible = std::max(out.flexible, s.flexible);
  }
  // An enabled LayoutElement replaces the combined value, even with a smaller one. If an image
  // prefers 100 and a text 140, the maximum is 140; an override of 80 gives 80, and a minimum of
  // 90 then lifts it to 90.
  if (LayoutElement* e = object.Get<LayoutElement>(); e && e->Enabled()) {
    LayoutSizes s = e->Sizes(axis);
    if (s.min >= 0) out.min = s.min;
    if (s.preferred >= 0) out.preferred = s.preferred;
    if (s.flexible >= 0) out.flexible = s.flexible;
  }
  out.preferred = std::max(out.preferred, out.min);
  return out;
}

void Layout::MarkDirty(const Object& object) {
  for (auto& c : object.Components())
    if (auto* lc = dynamic_cast<LayoutController*>(c.get())) lc->SetDirty();
  // One level up is enough, because Run climbs from the marked group to the root.
  if (const Object* parent = object.Parent())
    if (LayoutGroup* group = parent->Get<LayoutGroup>()) group->SetDirty();
}

void Layout::Run() {
  auto& list = Controllers();
  // A rebuild may resize the rectangle of a layout further down the list, or one already passed; a few
  // rounds settle nested layouts within the frame.
  for (int round = 0; round < 8; ++round) {
    bool rebuilt = false;
    for (size_t i = 0; i < list.size(); ++i) {
      LayoutController* c = list[i];
      // Inactive controllers are skipped and keep their dirty flag. One rebuild settles the
      // controllers it walks, so others of the same layout are usually passed over later in the
      // round.
      if (!c->Owner().ActiveInHierarchy() || !LayoutWalk::NeedsRebuild(*c)) continue;
      LayoutWalk::Rebuild(LayoutRoot(c->Owner()));
      rebuilt = true;
    }
    if (!rebuilt) break;
  }
}

void Layout::ForceRebuild(const Object& object) { LayoutWalk::Rebuild(LayoutRoot(object)); }

bool Layout::Participates(const Object& child) {
  if (!child.ActiveInHierarchy() || child.IsDestroying() || !child.Rect()) return false;
  LayoutElement* e = child.Get<LayoutElement>();
  return !(e && e->Enabled() && e->IgnoreLayout());
}

}  // namespace engine
