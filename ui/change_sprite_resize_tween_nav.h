// A navigation tab look: when selected its background takes the selected sprite and size and its icon
// grows, lifts to the `posSelect` marker and pops to 1.1; when not, all go back. A new change first
// completes the one still running. ChangeSpriteResizeTweenNav2 moves the icon to the marker's whole
// anchored position rather than only its height.
#pragma once

#include "platform/animation/tween.h"
#include "platform/canvas/image.h"
#include "platform/scene/object.h"
#include "ui/base_select_view.h"

namespace Korvex::Core::UI {

class ChangeSpriteResizeTweenNav : public BaseSelectView {
 public:
  engine::Ref<engine::Image> targetImage;
  engine::Ref<engine::Image> targetIconImage;
  const engine::render::Sprite* selectSprite = nullptr;
  const engine::render::Sprite* disableSprite = nullptr;
  // Shown only while selected, when set.
  engine::Ref<engine::Object> obj;
  // Canvas elements that mark the icon's two places.
  engine::Ref<engine::Object> posSelect;
  engine::Ref<engine::Object> posNotSelect;
  engine::Vec2 sizeNotSelectBg{0, 0};
  engine::Vec2 sizeSelectBg{0, 0};
  engine::Vec2 sizeNotSelectIcon{0, 0};
  engine::Vec2 sizeSelectIcon{0, 0};

  void ChangeSelect(bool selected) override;

 protected:
  bool moveBothAxes_ = false;

 private:
  engine::Sequence _sequence;
};

class ChangeSpriteResizeTweenNav2 : public ChangeSpriteResizeTweenNav {
 public:
  ChangeSpriteResizeTweenNav2() { moveBothAxes_ = true; }
};

}  // namespace Korvex::Core::UI
