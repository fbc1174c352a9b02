// A select look that swaps an image's sprite inside a scale pop: the image shrinks, takes the first of
// `sprites` when selected or the second otherwise, and grows back. A new change first completes the one
// still running.
#pragma once

#include <vector>

#include "platform/animation/tween.h"
#include "platform/canvas/image.h"
#include "ui/base_select_view.h"

namespace Korvex::Core::UI {

class ChangeImageScaleView : public BaseSelectView {
 public:
  float duration = 0.2f;
  float scale = 0.8f;
  engine::Ease ease = engine::Ease::OutBack;
  engine::Ref<engine::Image> image;
  std::vector<const engine::render::Sprite*> sprites;

  void ChangeSelect(bool selected) override;

 private:
  engine::Sequence _sequence;
};

}  // namespace Korvex::Core::UI
