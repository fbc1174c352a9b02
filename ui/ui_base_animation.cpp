#include "ui/ui_base_animation.h"

namespace Korvex::Core::UI {

UIBaseAnimation::~UIBaseAnimation() = default;

IAnimation& UIBaseAnimation::OnStart() {
  if (engine::CanvasGroup* group = Group()) group->SetBlocksRaycasts(true);
  return UIDefaultAnimation::OnStart();
}

IAnimation& UIBaseAnimation::OnReverse() {
  if (engine::CanvasGroup* group = Group()) group->SetBlocksRaycasts(false);
  return UIDefaultAnimation::OnReverse();
}

IAnimation& UIBaseAnimation::OnStop() { return UIDefaultAnimation::OnStop(); }

void UIBaseAnimation::OnValidate() {
  if (!canvasGroup) canvasGroup = &Owner().GetOrAdd<engine::CanvasGroup>();
  if (!content && Owner().Rect()) content = &Owner();
}

engine::CanvasGroup* UIBaseAnimation::Group() {
  OnValidate();
  return canvasGroup.Get();
}

engine::RectTransform* UIBaseAnimation::ContentRect() {
  OnValidate();
  engine::Object* object = content.Get();
  return object ? object->Rect() : nullptr;
}

engine::Transform* UIBaseAnimation::ContentTransform() {
  OnValidate();
  engine::Object* object = content.Get();
  return object ? &object->GetTransform() : nullptr;
}

}  // namespace Korvex::Core::UI
