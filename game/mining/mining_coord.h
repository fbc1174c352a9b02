// One cell of the mining world: its column and its depth.
#pragma once

#include <boost/describe/class.hpp>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace Games {

struct MiningCoord {
  int X = 0;
  int Depth = 0;

  bool operator==(const MiningCoord&) const = default;
};
BOOST_DESCRIBE_STRUCT(MiningCoord, (), (X, Depth))

// The column in the high half and the depth in the low half: distinct cells never collide.
struct MiningCoordHash {
  size_t operator()(const MiningCoord& c) const noexcept {
    const uint64_t packed =
        (static_cast<uint64_t>(static_cast<uint32_t>(c.X)) << 32) | static_cast<uint32_t>(c.Depth);
    return std::hash<uint64_t>()(packed);
  }
};

}  // namespace Games
