/*
 * Keeps at most one overlay as the current one: Enter swaps it and Exit clears it, both hiding the
 * old one first. Entering the type already shown hides and shows it again, so it ends visible.
 */
#include "game/screens/overlays/gameplay_ui.h"

namespace Games {

void GameplayUI::Enter(GameplayType type) {
  if (IGameplayUI* current = CurrentGameplay()) current->Hide();
  IGameplayUI* next = GetGameplay(type);
  // The interface is not a component, so this cross-cast needs overlays that derive from both; a
  // null overlay leaves no current one.
  _currentGameplay = dynamic_cast<engine::Component*>(next);
  if (next) next->Show();
}

void GameplayUI::Exit() {
  if (IGameplayUI* current = CurrentGameplay()) current->Hide();
  _currentGameplay = nullptr;
}

IGameplayUI* GameplayUI::GetGameplay(GameplayType type) const {
  switch (type) {
    case GameplayType::Campaign: return campaignUI.Get();
    case GameplayType::Dungeon: return dungeonUI.Get();
  }
  return nullptr;
}

IGameplayUI* GameplayUI::CurrentGameplay() const {
  return dynamic_cast<IGameplayUI*>(_currentGameplay.Get());
}

}  // namespace Games
