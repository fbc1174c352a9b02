/*
 * Copies the flags and address family of the system's interface entries into plain records, then
 * judges those, so AnyReachable can be run on a made-up list too.
 */
#include "platform/services/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace engine {

bool Reachability::AnyReachable(const std::vector<Interface>& interfaces) {
  for (const Interface& i : interfaces) {
    const bool usable = (i.flags & IFF_UP) && (i.flags & IFF_RUNNING) && !(i.flags & IFF_LOOPBACK);
    if (usable && (i.family == AF_INET || i.family == AF_INET6)) return true;
  }
  return false;
}

bool Reachability::HasNetwork() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  std::vector<Interface> interfaces;
  // An entry may carry no address; family 0 then matches neither AF_INET nor AF_INET6.
  for (const ifaddrs* entry = list; entry; entry = entry->ifa_next)
    interfaces.push_back({entry->ifa_flags, entry->ifa_addr ? entry->ifa_addr->sa_family : 0});
  freeifaddrs(list);
  return AnyReachable(interfaces);
}

}  // namespace engine
