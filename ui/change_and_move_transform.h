// A select look that slides an item along one axis to its selected or its unselected place.
#pragma once

#include "platform/animation/tween.h"
#include "platform/scene/object.h"
#include "ui/base_select_view.h"
#include "ui/ui_move_animation.h"

namespace Korvex::Core::UI {

class ChangeAndMoveTransform : public BaseSelectView {
 public:
  MoveType moveType = MoveType::MoveX;
  float duration = 0.2f;
  // The canvas element that moves; anchored positions on the axis of `moveType`.
  engine::Ref<engine::Object> moveItemTrs;
  float disablePos = 0;
  float enablePos = 0;

  void ChangeSelect(bool selected) override;

 private:
  engine::Tween _changePosTween;
};

}  // namespace Korvex::Core::UI
