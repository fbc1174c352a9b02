/*
 * Keeps a process-wide table from command names to functions, which Run looks up and calls.
 */
#include "platform/base/dev_commands.h"

#include <map>
#include <stdexcept>

namespace engine {

namespace {
// The transparent comparison lets a string_view be looked up without building a string.
std::map<std::string, DevCommands::Command, std::less<>>& Registry() {
  static std::map<std::string, DevCommands::Command, std::less<>> r;
  return r;
}
}  // namespace

// Registering a name again replaces its earlier command.
void DevCommands::Register(std::string name, Command command) {
  Registry()[std::move(name)] = std::move(command);
}

bool DevCommands::Has(std::string_view name) { return Registry().find(name) != Registry().end(); }

std::string DevCommands::Run(std::string_view name, const std::vector<std::string>& args) {
  auto it = Registry().find(name);
  if (it == Registry().end()) throw std::runtime_error("no developer command '" + std::string(name) + "'");
  return it->second(args);
}

// The names come out sorted, since the map is ordered.
std::vector<std::string> DevCommands::Names() {
  std::vector<std::string> names;
  for (auto& [name, _] : Registry()) names.push_back(name);
  return names;
}

}  // namespace engine
