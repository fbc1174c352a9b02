// A one-shot click relay: the first click on its object, through the button there or a pointer click, runs
// the callback and then removes this component.
#pragma once

#include <functional>

#include "platform/canvas/button.h"
#include "platform/canvas/pointer_handlers.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Games::Scripts::Tutorial {

class TutorialClickHandler : public engine::Component, public engine::IPointerClickHandler {
 public:
  void SetClickAction(std::function<void()> callback) { _onClick = std::move(callback); }
  void HandleClick();
  void OnPointerClick(const engine::PointerEventData&) override { HandleClick(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::function<void()> _onClick;
  bool _hasInvoked = false;
  engine::Ref<engine::Button> _button;
};

}  // namespace Games::Scripts::Tutorial
