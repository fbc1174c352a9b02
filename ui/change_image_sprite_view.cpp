/*
 * Sets the sprite for the new state before any resize, because the native size comes from the
 * sprite; with a null sprite no resize is requested.
 */
#include "ui/change_image_sprite_view.h"

namespace Korvex::Core::UI {

void ChangeImageSpriteView::ChangeSelect(bool selected) {
  SetIsSelected(selected);
  engine::Image* target = image.Get();
  if (!target) {
    LogMissingOnce(": Missing reference `image`.");
    return;
  }
  target->SetSprite(selected ? selectSprite : disableSprite);
  if (setNativeSize && target->GetSprite()) target->SetNativeSize();
}

}  // namespace Korvex::Core::UI
