// The playtest driver: runs the game without a window at a fixed 60 frames a second and takes one command
// a line from a script or standard input. Answers go to standard output, the game's log to standard error.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/host.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "tools/playtest/driver.h"

namespace {

void Usage() {
  std::fprintf(
      stderr,
      "usage: playtest [--save DIR] [--seed N] [--now UNIX_SECONDS] [--content DIR] [--size WIDTH HEIGHT] "
      "[SCRIPT]\n");
}

}  // namespace

int main(int argc, char** argv) {
  playtest::Options options;
  std::optional<std::string> script;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        Usage();
        std::exit(2);
      }
      return argv[++i];
    };
    if (arg == "--save")
      options.saveDir = value();
    else if (arg == "--seed")
      options.seed = std::stoull(value());
    else if (arg == "--now")
      options.now = std::stod(value());
    else if (arg == "--content")
      options.contentDir = value();
    else if (arg == "--size") {
      options.width = std::stoi(value());
      options.height = std::stoi(value());
      if (options.width <= 0 || options.height <= 0) {
        Usage();
        return 2;
      }
    }
    // Given by `restart` to the process it starts.
    else if (arg == "--resume-after")
      options.resumeAfter = std::stoi(value());
    else if (arg == "--temporary-save")
      options.temporarySave = true;
    else if (!arg.empty() && arg[0] == '-') {
      Usage();
      return 2;
    } else
      script = arg;
  }

  std::ifstream file;
  if (script) {
    file.open(*script);
    if (!file) {
      std::fprintf(stderr, "playtest: cannot read %s\n", script->c_str());
      return 2;
    }
  }
  if (script) options.script = *script;
  std::istream& in = script ? static_cast<std::istream&>(file) : std::cin;
  playtest::Driver driver(options);
  return driver.Run(in, /*stopOnFailure=*/script.has_value());
}
