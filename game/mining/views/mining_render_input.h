// Sits on the raw image that shows the shaft and turns a tap on the picture back into a cell, through the
// image's uv rectangle, the mining camera and the grid; the cell goes to the active world.
#pragma once

#include "game/mining/mining_coord.h"
#include "platform/canvas/pointer_handlers.h"
#include "platform/canvas/raw_image.h"
#include "platform/scene/component.h"

namespace Games {

class MiningRenderInput : public engine::Component, public engine::IPointerClickHandler {
 public:
  engine::Ref<engine::RawImage> renderImage;

  void OnPointerClick(const engine::PointerEventData& event) override;
  // `canvasPosition` is a point of the canvas, where pointer events are given.
  bool TryResolveGridCoord(engine::Vec2 canvasPosition, MiningCoord& coord) const;

 protected:
  void Awake() override;
};

}  // namespace Games
