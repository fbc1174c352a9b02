// A select look that shows one of two sprites on an image, sized to the sprite when asked.
#pragma once

#include "platform/canvas/image.h"
#include "ui/base_select_view.h"

namespace Korvex::Core::UI {

class ChangeImageSpriteView : public BaseSelectView {
 public:
  bool setNativeSize = true;
  engine::Ref<engine::Image> image;
  const engine::render::Sprite* selectSprite = nullptr;
  const engine::render::Sprite* disableSprite = nullptr;

  void ChangeSelect(bool selected) override;
};

}  // namespace Korvex::Core::UI
