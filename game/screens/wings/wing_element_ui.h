// One slot of the wing carousel: a wing's icon, with a glow behind it while the slot is the centre one.
#pragma once

#include "game/data/equipment/so_wing_equip_data.h"
#include "platform/canvas/image.h"
#include "platform/scene/component.h"
#include "platform/scene/rect_transform.h"

namespace Games {

class WingElementUI : public engine::Component {
 public:
  // Bound to the children named "WingIcon" and "GlowImage" when left unset.
  engine::Ref<engine::Image> wingIconImage;
  engine::Ref<engine::Image> glowImage;

  // The wing's tier, -1 while the slot is empty.
  int TierIndex() const { return _tierIndex; }
  // The catalogue index dealt to the slot, -1 before the first deal.
  int CatalogIndex() const { return _catalogIndex; }
  engine::RectTransform* CachedRect() const { return Rect(); }

  void BindImages();
  // `isEquipped` is part of the call but changes nothing a slot shows.
  void Init(const SOWingEquipData* wingData, int catalogIndex, bool isUnlocked, bool isSelected,
            bool isEquipped);
  // A uniform scale and a vertical offset; the slot's x is left alone. The alpha factor has no effect.
  void ApplyCarouselDepth(float scale, float depthAlphaMultiplier, float offsetY);

 protected:
  void Awake() override { BindImages(); }

 private:
  int _tierIndex = -1;
  int _catalogIndex = -1;
  // Kept for the crafted look; slots are drawn alike whether crafted or not.
  float _unlockAlpha = 1;
};

}  // namespace Games
