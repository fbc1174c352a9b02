// One cell of the mining world: its column and its depth.
#pragma once

#include <boost/describe/class.hpp>

namespace Games {

struct MiningCoord {
  int X = 0;
  int Depth = 0;

  bool operator==(const MiningCoord&) const = default;
};
BOOST_DESCRIBE_STRUCT(MiningCoord, (), (X, Depth))

}  // namespace Games
