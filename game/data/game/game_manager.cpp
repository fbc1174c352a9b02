#include "game/data/game/game_manager.h"

#include "core/audio_manager.h"
#include "game/data/game/audio_id.h"
#include "game/data/signals/game_signal.h"
#include "game/screens/tabs/screen_manager.h"

namespace Games {

void GameManager::Start() { StartRoutine(StartGame()); }

engine::Routine GameManager::StartGame() {
  Korvex::Core::AudioManager::PlayMusic(AudioID::BGR_MUSIC(), -1);
  // Opening the gameplay tab is what starts the campaign fight.
  if (ScreenManager* screens = ScreenManager::Instance()) screens->OpenScreen(ScreenType::GamePlayScreen);
  // Engine time: the game speed does not shorten the wait.
  co_await engine::Wait(1);
  GameSignal::Game::System::OnGameInitializeStarted.Dispatch();
}

}  // namespace Games
