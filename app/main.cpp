// Brick & Bone. The game has no command line.
#include <cstdio>

#include "app/host.h"

int main() {
  app::Host host;
  std::string error;
  if (!host.Open({}, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return host.Run();
}
