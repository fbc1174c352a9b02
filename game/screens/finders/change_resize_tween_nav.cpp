/*
 * Swaps a navigation image's sprite on selection and tweens its rectangle to the new sprite's
 * size.
 */
#include "game/screens/finders/change_resize_tween_nav.h"

#include <glm/geometric.hpp>

#include "platform/animation/tweens.h"
#include "platform/base/log.h"
#include "platform/scene/rect_transform.h"

namespace Games {

void ChangeResizeTweenNav::Awake() {
  if (targetImage) targetImage->SetNativeSize();
}

void ChangeResizeTweenNav::ChangeSelect(bool isSelected) {
  SetIsSelected(isSelected);
  if (!targetImage) return;
  targetImage->SetSprite(isSelected ? selectSprite : disableSprite);
  // Must follow SetSprite, because the target size is read from the image's current sprite.
  ResetImageSize();
}

void ChangeResizeTweenNav::ResetImageSize() {
  engine::Image* image = targetImage.Get();
  if (!image || !image->GetSprite() || !image->Rect()) return;
  const engine::Vec2 size = image->GetSprite()->size;
  const engine::Vec2 difference = image->Rect()->Size() - size;
  // Compares squared lengths, so the tolerance is 0.00001 units. Going from 100x100 to 120x100
  // gives 400 and starts a tween.
  if (glm::dot(difference, difference) < 1e-10f) return;
  // Stops the previous tween, which would otherwise keep writing the same rectangle's size.
  _scaleSequence.Kill();
  _scaleSequence = engine::Tweens::NewSequence();
  _scaleSequence.Append(engine::Tweens::Size(*image->Rect(), size, 0.2f))
      .OnComplete([self = engine::Ref<ChangeResizeTweenNav>(this)] {
        if (self && self->IsSelected()) engine::Log::Info("Change nav !");
      });
}

}  // namespace Games
