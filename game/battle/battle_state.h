// The steps of a fight, walked by the battle controller; each change dispatches its mode signal.
#pragma once

#include <boost/describe/enum.hpp>

namespace Games {

enum class BattleState {
  None = 0,
  StartBattle = 1,
  StartFight = 2,
  CompleteFight = 3,
  EndFight = 4,
  EndBattle = 5,
  ExitBattle = 6
};
BOOST_DESCRIBE_ENUM(BattleState, None, StartBattle, StartFight, CompleteFight, EndFight, EndBattle,
                    ExitBattle)

}  // namespace Games
