// A selectable that raises OnClick when the player presses and releases it without dragging.
#pragma once

#include "platform/canvas/selectable.h"
#include "platform/scene/signal.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  Signal<>& OnClick() { return onClick_; }

  void OnPointerClick(const PointerEventData& event) override;

 private:
  Signal<> onClick_;
};

}  // namespace engine
