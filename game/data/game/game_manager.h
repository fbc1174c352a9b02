// Starts the game once "Main" runs: the background music, then, a second later, the announcement that the
// game has started, on which the controllers set themselves up.
#pragma once

#include "core/mono_singleton.h"
#include "platform/scene/routine.h"

namespace Games {

class GameManager : public Korvex::Core::MonoSingleton<GameManager> {
 protected:
  void Start() override;

 private:
  engine::Routine StartGame();
};

}  // namespace Games
