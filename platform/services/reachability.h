// Whether the machine has a network it could reach the outside through: an interface that is up, running,
// not the loopback and holds an IPv4 or IPv6 address. It reads the system's interface list and opens no
// connection, so it says nothing of whether a service would answer.
#pragma once

#include <vector>

namespace engine {

class Reachability {
 public:
  // One entry of the system's interface list: its flags (IFF_*) and its address family (AF_*, 0 without
  // an address).
  struct Interface {
    unsigned flags = 0;
    int family = 0;
  };

  static bool HasNetwork();
  static bool AnyReachable(const std::vector<Interface>& interfaces);
};

}  // namespace engine
