// The identity of a unit state and the names of the animation events the states answer.
#pragma once

#include <string_view>

#include <boost/describe/enum.hpp>

namespace Games {

class IState {
 public:
  enum class StateID { Die = 0, Attack = 1, Move = 2, Idle = 3 };
  BOOST_DESCRIBE_NESTED_ENUM(StateID, Die, Attack, Move, Idle)

  // Animation event names. An attack clip fires AttackEvent once at its strike and AttackEndEvent at its
  // end; a death clip may fire DieEndEvent at its end.
  struct EventNames {
    static constexpr std::string_view AttackEvent = "Attack";
    static constexpr std::string_view AttackEndEvent = "AttackEnd";
    static constexpr std::string_view DieEndEvent = "DieEnd";
    static constexpr std::string_view SkillEvent = "Skill";
    static constexpr std::string_view Show = "show";
  };

 protected:
  ~IState() = default;
};

using StateID = IState::StateID;

}  // namespace Games
