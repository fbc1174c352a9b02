// The content service over the local `content/` folder (and the build's baked art): labels with download
// sizes and downloads with progress, loads by identifier that complete on a later frame, instantiation of
// templates, scene loads, release, and the synchronous resources loader.
//
// The catalogue `content/catalog.json` names every addressable asset:
//   {"assets": {"SOPetGameData": {"kind": "table", "path": "tables/pets.json", "labels": ["Data"]}, ...}}
// Templates are code (platform/scene/template.h) and are addressable by their identifier without an entry.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/content/handle.h"

namespace engine {

class Object;
struct Template;

struct AssetEntry {
  std::string id;
  std::string kind;            // "table", "sprite", "sound", "template", "scene", ...
  std::filesystem::path path;  // absolute; empty for code assets
  std::vector<std::string> labels;
};

class Content {
 public:
  // Reads the catalogue of `contentDir`; `bakedDir` holds art the build generated. Safe to call again.
  static void Initialize(const std::filesystem::path& contentDir, const std::filesystem::path& bakedDir = {});
  static bool IsInitialized();
  static const std::filesystem::path& ContentDir();
  static const std::filesystem::path& BakedDir();
  // The first existing file among the content folder and the baked folder, or empty.
  static std::filesystem::path Locate(std::string_view relativePath);

  static const AssetEntry* Find(std::string_view id);
  // Identifiers of the assets that carry the label, in catalogue order.
  static std::vector<std::string> Locations(std::string_view label);

  // Bytes still to download for a label: zero once it is in the download cache.
  static Handle<int64_t> GetDownloadSize(std::string_view label);
  static Handle<bool> Download(std::string_view label);
  static void ClearCache();

  // Loads an asset as a T through the loader registered for T.
  template <typename T>
  static Handle<T> Load(std::string_view id) {
    auto state = std::make_shared<detail::HandleState<T>>();
    std::string key(id);
    Enqueue(state, key, [state, key] {
      std::string error;
      std::shared_ptr<void> result = LoadNow(typeid(T), key, error);
      if (result) {
        state->result = std::static_pointer_cast<T>(result);
        state->status = LoadStatus::Succeeded;
      } else {
        state->status = LoadStatus::Failed;
        state->error = error;
      }
    });
    return Handle<T>(state);
  }
  // Instantiates a template on a later frame; releasing the handle destroys the instance.
  static Handle<Object> Instantiate(std::string_view templateId, Object* parent = nullptr);
  static void ReleaseInstance(Handle<Object>& handle);
  // Loads a registered scene as the only scene (with the persistent one) on a later frame.
  static Handle<bool> LoadScene(std::string_view name);

  // A loader makes a T from a catalogue entry; it fills `error` when it fails.
  using Loader = std::function<std::shared_ptr<void>(const AssetEntry&, std::string& error)>;
  template <typename T>
  static void RegisterLoader(std::function<std::shared_ptr<T>(const AssetEntry&, std::string&)> loader) {
    RegisterLoader(typeid(T), [loader](const AssetEntry& e, std::string& err) -> std::shared_ptr<void> {
      return loader(e, err);
    });
  }
  static void RegisterLoader(std::type_index type, Loader loader);
  // Loads at once, for code that must have an asset now (and for the resources loader).
  static std::shared_ptr<void> LoadNow(std::type_index type, const std::string& id, std::string& error);

  // Test controls: completions wait `frames` frames (default 1); ids in the set fail.
  static void SetLatencyFrames(int frames);
  static void SetFailing(std::string id, bool failing = true);

  // Runs due completions; installed in the frame's completion phase by Initialize.
  static void Pump();

 private:
  static void Enqueue(std::shared_ptr<detail::HandleStateBase> state, const std::string& id,
                      std::function<void()> work);
};

// The resources folder (`content/resources/`): synchronous loads by path without extension.
class Resources {
 public:
  template <typename T>
  static std::shared_ptr<T> Load(std::string_view path) {
    std::string error;
    return std::static_pointer_cast<T>(LoadPath(typeid(T), path, error));
  }

 private:
  static std::shared_ptr<void> LoadPath(std::type_index type, std::string_view path, std::string& error);
};

}  // namespace engine
