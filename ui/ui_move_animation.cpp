#include "ui/ui_move_animation.h"

#include "platform/animation/tweens.h"
#include "platform/scene/rect_transform.h"

namespace Korvex::Core::UI {

IAnimation& UIMoveAnimation::OnStart() {
  mainSequence.Kill();
  engine::Sequence sequence = NewStartSequence();
  engine::CanvasGroup* group = Group();
  if (group) group->SetAlpha(0);
  if (engine::RectTransform* rect = ContentRect()) {
    SetAxis(*rect, startPos);
    sequence.Append(MoveAxis(*rect, middlePos, firstTime));
    if (group) sequence.Join(engine::Tweens::Fade(*group, 1, firstTime));
    sequence.Append(MoveAxis(*rect, endPos, secondTime));
  } else if (group) {
    sequence.Append(engine::Tweens::Fade(*group, 1, firstTime));
  }
  mainSequence = sequence;
  return *this;
}

IAnimation& UIMoveAnimation::OnReverse() {
  mainSequence.Kill();
  engine::Sequence sequence = NewReverseSequence();
  engine::CanvasGroup* group = Group();
  if (group) {
    group->SetAlpha(1);
    sequence.Append(engine::Tweens::Fade(*group, 0, firstTime));
  }
  if (engine::RectTransform* rect = ContentRect()) {
    SetAxis(*rect, endPos);
    sequence.Insert(0, MoveAxis(*rect, startPos, firstTime));
  }
  mainSequence = sequence;
  return *this;
}

void UIMoveAnimation::SetAxis(engine::RectTransform& rect, float value) const {
  if (moveType == MoveType::MoveX)
    rect.SetAnchoredX(value);
  else
    rect.SetAnchoredY(value);
}

engine::Tween UIMoveAnimation::MoveAxis(engine::RectTransform& rect, float to, float duration) const {
  return moveType == MoveType::MoveX ? engine::Tweens::MoveAnchoredX(rect, to, duration)
                                     : engine::Tweens::MoveAnchoredY(rect, to, duration);
}

}  // namespace Korvex::Core::UI
