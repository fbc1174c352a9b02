/*
 * Passes made-up interface lists to the reachability rule and checks its verdict, so the result
 * does not depend on the machine's own network.
 */
#include "platform/services/reachability.h"

#include <net/if.h>
#include <sys/socket.h>

#include <gtest/gtest.h>

using engine::Reachability;

TEST(Reachability, OnlyARunningInterfaceWithAnAddressBesidesTheLoopbackCounts) {
  // Both flags are required: cases below with just one of them are unreachable, as are entries
  // whose family is neither IPv4 nor IPv6.
  constexpr unsigned kUp = IFF_UP | IFF_RUNNING;
  struct Case {
    const char* what;
    std::vector<Reachability::Interface> interfaces;
    bool reachable;
  } cases[] = {
      {"no interface", {}, false},
      {"the loopback alone", {{kUp | IFF_LOOPBACK, AF_INET}, {kUp | IFF_LOOPBACK, AF_INET6}}, false},
      {"a cable that is up but not running", {{IFF_UP, AF_INET}}, false},
      {"an interface that is down", {{IFF_RUNNING, AF_INET}}, false},
      {"a running interface without an address", {{kUp, AF_PACKET}, {kUp, 0}}, false},
      {"IPv4", {{kUp | IFF_LOOPBACK, AF_INET}, {kUp, AF_INET}}, true},
      {"IPv6 only", {{kUp, AF_INET6}}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(Reachability::AnyReachable(c.interfaces), c.reachable) << c.what;
}
