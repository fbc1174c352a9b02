// Automatic layout: groups place their children, fitters size their own rectangle, and elements tell
// them their sizes. A layout is rebuilt in the frame's layout phase only where something changed: a
// child added, removed, activated or moved among its siblings, a size changed, or an element marked
// dirty (a text that changed its words, a layout element that changed a value).
#pragma once

#include <cstdint>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace engine {

// An element's sizes along one axis; a negative value leaves that value to the other components.
struct LayoutSizes {
  float min = -1;
  float preferred = -1;
  float flexible = -1;
};

// Implemented by components whose content has a natural size: images, texts, layout groups.
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  // Axis 0 is the width, 1 the height. The height may depend on the width, which is set first.
  virtual LayoutSizes LayoutSize(int axis) const = 0;
};

// Base of the components that set rectangles: layout groups (their children) and fitters (their own).
class LayoutController : public Component {
 public:
  // Marks this controller for rebuilding in the next layout phase.
  void SetDirty() { dirty_ = true; }

 protected:
  explicit LayoutController(bool controlsSelf) : controlsSelf_(controlsSelf) {}
  // Computes what the controller needs before it sets sizes along an axis; children are done first.
  virtual void CalculateLayout(int axis) = 0;
  // Sets rectangles along an axis; parents are done first.
  virtual void SetLayout(int axis) = 0;
  // A hash of what the layout depends on beyond dirty marks: sizes, and for groups the children.
  virtual uint64_t Signature() const;
  static uint64_t Mix(uint64_t hash, uint64_t value) {
    return hash ^ (value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2));
  }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Layout;
  friend class LayoutWalk;
  bool controlsSelf_;
  bool dirty_ = true;
  uint64_t signature_ = 0;
};

class Layout {
 public:
  // The combined sizes of an object's layout elements along an axis, with its LayoutElement's values
  // taking precedence; never negative, and the preferred size is at least the minimum.
  static LayoutSizes SizesOf(const Object& object, int axis);
  // Asks for the layout around an object to be rebuilt: its own controllers and its parent's group.
  static void MarkDirty(const Object& object);
  // Rebuilds every layout whose inputs changed; the layout phase calls it.
  static void Run();
  // Rebuilds the layout that holds an object now, for code that reads a size right after a change.
  static void ForceRebuild(const Object& object);
  // Whether a child takes part in its parent's layout (active, a canvas element, not ignoring layout).
  static bool Participates(const Object& child);
};

}  // namespace engine
