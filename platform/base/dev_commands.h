// Developer commands by name, for the playtest driver's `dev NAME [ARGS]`. The game registers its own.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DevCommands {
 public:
  // A command gets its arguments and returns what to print (empty for nothing); it throws to fail.
  using Command = std::function<std::string(const std::vector<std::string>& args)>;
  static void Register(std::string name, Command command);
  static bool Has(std::string_view name);
  static std::string Run(std::string_view name, const std::vector<std::string>& args);
  static std::vector<std::string> Names();
};

}  // namespace engine
