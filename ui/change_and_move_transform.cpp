/*
 * Slides an item to the place for the new state, one tween at a time.
 */
#include "ui/change_and_move_transform.h"

#include "platform/animation/tweens.h"

namespace Korvex::Core::UI {

void ChangeAndMoveTransform::ChangeSelect(bool selected) {
  SetIsSelected(selected);
  // Runs before the reference check, so the earlier slide is stopped even when the item has since
  // gone missing.
  _changePosTween.Kill();
  engine::RectTransform* rect = moveItemTrs ? moveItemTrs->Rect() : nullptr;
  if (!rect) {
    LogMissingOnce(": Missing reference `moveItemTrs`.");
    return;
  }
  const float to = selected ? enablePos : disablePos;
  _changePosTween = moveType == MoveType::MoveX ? engine::Tweens::MoveAnchoredX(*rect, to, duration)
                                                : engine::Tweens::MoveAnchoredY(*rect, to, duration);
}

}  // namespace Korvex::Core::UI
