// Sizes its own rectangle to the layout size of its content: the minimum or preferred size of the
// layout elements on the same object (a layout group, a text, an image).
#pragma once

#include "platform/canvas/layout.h"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public LayoutController {
 public:
  ContentSizeFitter() : LayoutController(true) {}

  FitMode HorizontalFit() const { return fit_[0]; }
  FitMode VerticalFit() const { return fit_[1]; }
  void SetHorizontalFit(FitMode mode);
  void SetVerticalFit(FitMode mode);

 protected:
  // A fitter reads its sizes when it sets them; there is nothing to gather before.
  void CalculateLayout(int) override {}
  void SetLayout(int axis) override;

 private:
  FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine
