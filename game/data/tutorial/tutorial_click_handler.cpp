/*
 * Funnels the button's click and the pointer click into one guarded handler.
 */
#include "game/data/tutorial/tutorial_click_handler.h"

#include "platform/scene/object.h"

namespace Games::Scripts::Tutorial {

void TutorialClickHandler::Awake() {
  _button = Owner().Get<engine::Button>();
  if (engine::Button* button = _button.Get()) button->OnClick().Add(this, &TutorialClickHandler::HandleClick);
}

void TutorialClickHandler::OnDestroy() {
  if (engine::Button* button = _button.Get())
    button->OnClick().Remove(this, &TutorialClickHandler::HandleClick);
}

void TutorialClickHandler::HandleClick() {
  if (_hasInvoked) return;
  // Set before the callback runs, so a click raised inside it, or arriving by the other route,
  // does nothing.
  _hasInvoked = true;
  if (_onClick) _onClick();
  Destroy();
}

}  // namespace Games::Scripts::Tutorial
