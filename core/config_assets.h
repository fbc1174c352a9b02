// Configuration assets: tuning tables in the content folder, each one a JSON file listed in
// `content/catalog.json` with the kind "table" and read through JsonTable into its class.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "core/addressable_load.h"
#include "core/scriptable_object_singleton.h"
#include "platform/base/log.h"
#include "platform/content/content.h"
#include "platform/json/json_table.h"
#include "platform/scene/class_registry.h"

namespace Korvex::Core {

// A class is registered once, in the .cpp that defines its methods (so that the linker keeps the
// registration), with one line:
//   KX_CONFIG_ASSET(SOPetGameData)
// Registering teaches the content service to load the class, and lets AddressableDataHolder load
// it by its simple class name. A table that does not read whole fails its load, and its error, which
// names the file and the member, is written to the engine log. A class that is a
// ScriptableObjectSingleton is one of the game's tables, which the game cannot run without.
class ConfigAssets {
 public:
  template <typename T>
  static bool Register() {
    engine::Content::RegisterLoader<T>(
        [](const engine::AssetEntry& entry, std::string& error) -> std::shared_ptr<T> {
          if (entry.path.empty()) {
            error = "'" + entry.id + "' is not in the catalogue";
            return nullptr;
          }
          if (entry.kind != "table") {
            error = "'" + entry.id + "' is a " + entry.kind + ", not a table";
            return nullptr;
          }
          try {
            return std::make_shared<T>(engine::JsonTable::Load<T>(entry.path));
          } catch (const engine::JsonError& e) {
            // The handle only fails; the log names the file and the member for whoever edits the table.
            error = e.what();
            engine::Log::Error(error);
            return nullptr;
          }
        });
    Add(engine::SimpleTypeName(typeid(T)), &LoadAs<T>);
    if constexpr (std::is_base_of_v<ScriptableObjectSingleton<T>, T>)
      AddTable(engine::SimpleTypeName(typeid(T)),
               [] { return ScriptableObjectSingleton<T>::Instance() != nullptr; });
    return true;
  }

  // The simple class names of the registered tables that the holder has not loaded, in name order.
  static std::vector<std::string> MissingTables();

  // Loads `id` as the class registered under `typeName` and waits for it with
  // AddressableLoad::WhenReady under `tag` and `context`. On success `onLoaded` gets the completed
  // handle, an engine::Handle<T> in the std::any. A name that no class has gives an invalid handle.
  static bool Load(std::string_view typeName, const std::string& id, std::string_view tag,
                   std::string_view context, std::function<void(std::any)> onLoaded,
                   std::function<void()> onFailed);

 private:
  using LoadFunction = bool (*)(const std::string& id, std::string_view tag, std::string_view context,
                                std::function<void(std::any)> onLoaded, std::function<void()> onFailed);

  template <typename T>
  static bool LoadAs(const std::string& id, std::string_view tag, std::string_view context,
                     std::function<void(std::any)> onLoaded, std::function<void()> onFailed) {
    engine::Handle<T> handle = id.empty() ? engine::Handle<T>() : engine::Content::Load<T>(id);
    // A weak hold: the handle's own completion list must not keep its state alive.
    std::weak_ptr<engine::detail::HandleState<T>> state = handle.State();
    return AddressableLoad::WhenReady<T>(
        handle,
        [state, onLoaded = std::move(onLoaded)](T&) {
          if (onLoaded) onLoaded(std::any(engine::Handle<T>(state.lock())));
        },
        tag, context, std::move(onFailed));
  }

  static void Add(std::string name, LoadFunction load);
  static std::map<std::string, LoadFunction, std::less<>>& Classes();
  // Whether the holder has loaded the table.
  using LoadedFunction = bool (*)();
  static void AddTable(std::string name, LoadedFunction loaded);
  static std::map<std::string, LoadedFunction, std::less<>>& Tables();
};

}  // namespace Korvex::Core

#define KX_CONFIG_ASSET_CONCAT2(a, b) a##b
#define KX_CONFIG_ASSET_CONCAT(a, b) KX_CONFIG_ASSET_CONCAT2(a, b)
#define KX_CONFIG_ASSET(T)                                                              \
  [[maybe_unused]] static const bool KX_CONFIG_ASSET_CONCAT(kxConfigAsset_, __LINE__) = \
      ::Korvex::Core::ConfigAssets::Register<T>()
