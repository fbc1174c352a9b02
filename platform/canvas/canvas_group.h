// Fades, disables and hides from the pointer a whole subtree: its alpha multiplies the alpha of every
// graphic below it, and its flags combine with those of the groups above it unless it ignores them.
#pragma once

#include "platform/canvas/graphic.h"

namespace engine {

class CanvasGroup : public CanvasElement {
 public:
  CanvasGroup() : CanvasElement(Kind::Group) {}

  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha; }
  // Whether graphics below take pointer input; a popup stops blocking while it fades out.
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
  // Whether selectables below react; they still block the pointer when not.
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  bool IgnoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

  // The alpha of `object` from the enabled groups on it and above it.
  static float AlphaOf(const Object& object);
  // Whether the enabled groups on `object` and above it let it be interacted with.
  static bool AllowsInteraction(const Object& object);

 private:
  float alpha_ = 1;
  bool blocksRaycasts_ = true;
  bool interactable_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine
