// A navigation button's select look: the image takes the selected or the disabled sprite and grows or
// shrinks to that sprite's own size over 0.2 s.
#pragma once

#include "platform/animation/tween.h"
#include "platform/canvas/image.h"
#include "ui/base_select_view.h"

namespace Games {

class ChangeResizeTweenNav : public Korvex::Core::UI::BaseSelectView {
 public:
  engine::Ref<engine::Image> targetImage;
  const engine::render::Sprite* selectSprite = nullptr;
  const engine::render::Sprite* disableSprite = nullptr;

  void ChangeSelect(bool isSelected) override;
  // Tweens the image to its sprite's size; nothing when it has that size already.
  void ResetImageSize();

 protected:
  void Awake() override;

 private:
  engine::Sequence _scaleSequence;
};

}  // namespace Games
