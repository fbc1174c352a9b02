#include "core/config_assets.h"

namespace Korvex::Core {

namespace {

// The asset class behind a name that no class has: its handles are never valid.
struct Unregistered {};

}  // namespace

std::map<std::string, ConfigAssets::LoadFunction, std::less<>>& ConfigAssets::Classes() {
  // Filled by static initialisers of other files, so made on first use and never destroyed.
  static auto* classes = new std::map<std::string, LoadFunction, std::less<>>();
  return *classes;
}

void ConfigAssets::Add(std::string name, LoadFunction load) { Classes()[std::move(name)] = load; }

std::map<std::string, ConfigAssets::LoadedFunction, std::less<>>& ConfigAssets::Tables() {
  static auto* tables = new std::map<std::string, LoadedFunction, std::less<>>();
  return *tables;
}

void ConfigAssets::AddTable(std::string name, LoadedFunction loaded) { Tables()[std::move(name)] = loaded; }

std::vector<std::string> ConfigAssets::MissingTables() {
  std::vector<std::string> missing;
  for (const auto& [name, loaded] : Tables())
    if (!loaded()) missing.push_back(name);
  return missing;
}

bool ConfigAssets::Load(std::string_view typeName, const std::string& id, std::string_view tag,
                        std::string_view context, std::function<void(std::any)> onLoaded,
                        std::function<void()> onFailed) {
  const auto found = Classes().find(typeName);
  if (found == Classes().end()) {
    return AddressableLoad::WhenReady<Unregistered>({}, {}, tag, context, std::move(onFailed));
  }
  return found->second(id, tag, context, std::move(onLoaded), std::move(onFailed));
}

}  // namespace Korvex::Core
