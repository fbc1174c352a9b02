/*
 * Switches the background sprite and the optional object at once, then animates sizes, position
 * and scale in one sequence. The markers are checked between the two, so a tab without them still
 * changes its sprite but starts no animation.
 */
#include "ui/change_sprite_resize_tween_nav.h"

#include "platform/animation/tweens.h"

namespace Korvex::Core::UI {

void ChangeSpriteResizeTweenNav::ChangeSelect(bool selected) {
  SetIsSelected(selected);
  engine::Image* background = targetImage.Get();
  engine::Image* icon = targetIconImage.Get();
  if (!background || !icon) {
    LogMissingOnce(": Missing reference `targetImage` or `targetIconImage`.");
    return;
  }
  background->SetSprite(selected ? selectSprite : disableSprite);
  if (obj) obj->SetActive(selected);

  // The old sequence is completed before a new one is built, so the two do not drive the same
  // sizes and position.
  _sequence.Complete();
  engine::Object* marker = (selected ? posSelect : posNotSelect).Get();
  engine::RectTransform* backgroundRect = background->Rect();
  engine::RectTransform* iconRect = icon->Rect();
  // Both markers are required whichever state is chosen. Testing them first also keeps a null
  // `marker` from being dereferenced.
  if (!posSelect || !posNotSelect || !marker->Rect() || !backgroundRect || !iconRect) {
    LogMissingOnce(": Missing reference (targetImage/targetIconImage/posSelect/posNotSelect).");
    return;
  }
  const engine::Vec2 place = marker->Rect()->AnchoredPosition();
  _sequence = engine::Tweens::NewSequence();
  _sequence
      .Append(engine::Tweens::Size(*backgroundRect, selected ? sizeSelectBg : sizeNotSelectBg, 0.25f)
                  .SetEase(engine::Ease::OutQuad))
      .Join(engine::Tweens::Size(*iconRect, selected ? sizeSelectIcon : sizeNotSelectIcon, 0.25f)
                .SetEase(engine::Ease::OutQuad))
      .Join((moveBothAxes_ ? engine::Tweens::MoveAnchored(*iconRect, place, 0.25f)
                           : engine::Tweens::MoveAnchoredY(*iconRect, place.y, 0.25f))
                .SetEase(engine::Ease::OutCubic))
      .Join(engine::Tweens::Scale(icon->GetTransform(), selected ? 1.1f : 1.0f, 0.2f)
                .SetEase(engine::Ease::OutBack));
  // Deselecting ends by setting the icon's scale to exactly 1. The callback holds its own
  // reference and tests it, as the icon may be gone by then.
  if (!selected)
    _sequence.OnComplete([icon = targetIconImage] {
      if (icon) icon->GetTransform().SetLocalScale(1);
    });
}

}  // namespace Korvex::Core::UI
