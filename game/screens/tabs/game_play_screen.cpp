#include "game/screens/tabs/game_play_screen.h"

#include "game/screens/mastery/mastery_popup.h"

namespace Games {

void GamePlayScreen::Start() {
  if (masteryButton)
    masteryButton->OnClick().Add(
        this, [] { MasteryPopup::OpenViewAsync([](MasteryPopup& popup) { popup.Init(); }); });
}

}  // namespace Games
