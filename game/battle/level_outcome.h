// How a fight ended, or None while it is undecided.
#pragma once

#include <boost/describe/enum.hpp>

namespace Games {

enum class LevelOutcome { None = 0, Win = 1, Lose = 2 };
BOOST_DESCRIBE_ENUM(LevelOutcome, None, Win, Lose)

}  // namespace Games
