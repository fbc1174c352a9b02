/*
 * Stores a fit mode per axis and, when layout is set, resizes its own rectangle to what
 * Layout::SizesOf reports for its object.
 */
#include "platform/canvas/content_size_fitter.h"

#include "platform/scene/object.h"

namespace engine {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
  fit_[0] = mode;
  SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
  fit_[1] = mode;
  SetDirty();
}

void ContentSizeFitter::SetLayout(int axis) {
  RectTransform* rect = Rect();
  // An unconstrained axis keeps whatever size it already has.
  if (!rect || fit_[axis] == FitMode::Unconstrained) return;
  LayoutSizes sizes = Layout::SizesOf(Owner(), axis);
  float size = fit_[axis] == FitMode::MinSize ? sizes.min : sizes.preferred;
  if (axis == 0)
    rect->SetSizeX(size);
  else
    rect->SetSizeY(size);
}

}  // namespace engine
