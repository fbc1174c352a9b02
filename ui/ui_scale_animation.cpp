#include "ui/ui_scale_animation.h"

#include "platform/animation/tweens.h"

namespace Korvex::Core::UI {

IAnimation& UIScaleAnimation::OnStart() {
  mainSequence.Kill();
  engine::Sequence sequence = NewStartSequence();
  engine::CanvasGroup* group = Group();
  engine::Transform* target = ContentTransform();
  if (target) target->SetLocalScale(startSize);
  if (group) group->SetAlpha(0);
  if (target) sequence.Append(engine::Tweens::Scale(*target, middleSize, firstTime));
  if (group) sequence.Insert(0, engine::Tweens::Fade(*group, 1, firstTime));
  if (target) sequence.Insert(firstTime, engine::Tweens::Scale(*target, endSize, secondTime));
  mainSequence = sequence;
  return *this;
}

IAnimation& UIScaleAnimation::OnReverse() {
  mainSequence.Kill();
  engine::Sequence sequence = NewReverseSequence();
  engine::CanvasGroup* group = Group();
  engine::Transform* target = ContentTransform();
  if (target) target->SetLocalScale(endSize);
  if (group) group->SetAlpha(1);
  if (target) {
    sequence.Append(engine::Tweens::Scale(*target, middleSize, secondTime));
    sequence.Insert(secondTime, engine::Tweens::Scale(*target, startSize + 0.1f, firstTime));
  }
  if (group) sequence.Insert(target ? secondTime : 0, engine::Tweens::Fade(*group, 0, firstTime));
  mainSequence = sequence;
  return *this;
}

}  // namespace Korvex::Core::UI
