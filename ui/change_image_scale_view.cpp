/*
 * Plays a shrink, a sprite swap and a grow as one sequence, each scale step lasting `duration`, so
 * the default 0.2 gives 0.4 in all.
 */
#include "ui/change_image_scale_view.h"

#include <fmt/format.h>

#include "platform/animation/tweens.h"

namespace Korvex::Core::UI {

void ChangeImageScaleView::ChangeSelect(bool selected) {
  SetIsSelected(selected);
  // Comes before the checks, so the earlier pop is completed even if this change then stops at a
  // missing reference.
  _sequence.Complete();
  engine::Image* target = image.Get();
  if (!target) {
    LogMissingOnce(": Missing reference `image`.");
    return;
  }
  if (sprites.size() < 2) {
    LogMissingOnce(fmt::format(": `sprites` must have at least 2 entries (len={}).", sprites.size()));
    return;
  }
  const engine::render::Sprite* sprite = sprites[selected ? 0 : 1];
  engine::Transform& transform = target->GetTransform();
  _sequence = engine::Tweens::NewSequence();
  _sequence.Append(engine::Tweens::Scale(transform, scale, duration))
      .AppendCallback([image = image, sprite] {
        // The image is tested again because it may be gone by the time the shrink ends.
        if (image) image->SetSprite(sprite);
      })
      .Append(engine::Tweens::Scale(transform, 1, duration).SetEase(ease));
}

}  // namespace Korvex::Core::UI
