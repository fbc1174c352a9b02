/*
 * Draws whichever wing is dealt to a carousel slot. Slots are reused, so Init overwrites the icon,
 * glow and indices of the previous wing, while ApplyCarouselDepth changes only size and height as
 * the row moves.
 */
#include "game/screens/wings/wing_element_ui.h"

#include "platform/render/sprites.h"
#include "platform/scene/object.h"

namespace Games {

namespace {
// Gives null when the child or its image is missing; callers then skip that part.
engine::Image* ChildImage(const engine::Object& owner, std::string_view name) {
  engine::Object* child = owner.Find(name);
  return child ? child->Get<engine::Image>() : nullptr;
}
}  // namespace

void WingElementUI::BindImages() {
  if (!wingIconImage) wingIconImage = ChildImage(Owner(), "WingIcon");
  if (!glowImage) glowImage = ChildImage(Owner(), "GlowImage");
}

// Binding first lets a slot be filled before its Awake has run. A null wing sets the tier to -1
// and hides the icon, but the catalogue index is still recorded.
void WingElementUI::Init(const SOWingEquipData* wingData, int catalogIndex, bool isUnlocked, bool isSelected,
                         bool /*isEquipped*/) {
  BindImages();
  _catalogIndex = catalogIndex;
  _tierIndex = wingData ? wingData->TierIndex : -1;
  _unlockAlpha = isUnlocked ? 1.0f : 0.35f;
  if (wingIconImage) {
    wingIconImage->SetSprite(wingData ? engine::render::Sprites::Get(wingData->IconSprite) : nullptr);
    wingIconImage->Owner().SetActive(wingData != nullptr);
  }
  if (glowImage) glowImage->Owner().SetActive(isSelected);
}

void WingElementUI::ApplyCarouselDepth(float scale, float /*depthAlphaMultiplier*/, float offsetY) {
  GetTransform().SetLocalScale(scale);
  if (engine::RectTransform* rect = CachedRect()) rect->SetAnchoredY(offsetY);
}

}  // namespace Games
