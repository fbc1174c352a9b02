/*
 * Finds assets by id or label in a JSON catalogue and answers requests through handles that
 * complete in a later frame. A request is queued with the function that does its work; a hook in
 * the completions phase runs the due ones in order, and each fills in its handle's status and
 * result before the callbacks fire. Loaders are registered by type and receive the catalogue
 * entry. Initialization must come first, since it sets the directories, reads the catalogue and
 * installs the hook. Resources are looked up by path instead and load at once, with the same
 * loaders.
 */
#include "platform/content/content.h"

#include <cstdlib>
#include <deque>
#include <fstream>
#include <set>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/template.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
// One queued request. The work sets the status and result on the shared state; the queue itself
// completes it afterwards.
struct Pending {
  std::shared_ptr<detail::HandleStateBase> state;
  std::function<void()> work;
  uint64_t dueFrame = 0;
  std::string id;
};

// The id map holds indices into the entries, so both are cleared and filled together.
struct ContentState {
  bool initialized = false;
  bool hooked = false;
  fs::path contentDir;
  fs::path bakedDir;
  std::vector<AssetEntry> entries;
  std::unordered_map<std::string, size_t> byId;
  std::unordered_map<std::type_index, Content::Loader> loaders;
  std::deque<Pending> pending;
  int latency = 1;
  std::set<std::string, std::less<>> failing;
};

ContentState& C() {
  // Allocated once and never freed, so code that runs during program exit can still use it.
  static ContentState* s = new ContentState;
  return *s;
}

fs::path CacheDir() {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  const char* home = std::getenv("HOME");
  // An empty XDG_CACHE_HOME counts as unset. Without HOME as well, the cache goes under
  // /tmp/.cache.
  fs::path base = xdg && *xdg ? fs::path(xdg) : fs::path(home ? home : "/tmp") / ".cache";
  return base / "brick-and-bone" / "content";
}

fs::path CacheMarker(std::string_view label) { return CacheDir() / (std::string(label) + ".cached"); }

int64_t LabelBytes(std::string_view label) {
  int64_t total = 0;
  for (const auto& id : Content::Locations(label)) {
    const AssetEntry* e = Content::Find(id);
    std::error_code ec;
    // Entries without a path, such as code assets, have no size, and a file whose size cannot be
    // read adds nothing.
    if (e && !e->path.empty()) {
      auto size = fs::file_size(e->path, ec);
      if (!ec) total += static_cast<int64_t>(size);
    }
  }
  return total;
}
}  // namespace

void Content::Initialize(const fs::path& contentDir, const fs::path& bakedDir) {
  auto& c = C();
  // The directories are set before the catalogue is read, because Locate searches them for each
  // entry.
  c.contentDir = contentDir;
  c.bakedDir = bakedDir;
  c.entries.clear();
  c.byId.clear();
  fs::path catalog = contentDir / "catalog.json";
  std::ifstream in(catalog);
  if (in) {
    // A file that does not parse adds no entries; a malformed entry stops the reading, and those
    // before it stay usable.
    try {
      nlohmann::json j = nlohmann::json::parse(in);
      for (auto& [id, value] : j.at("assets").items()) {
        AssetEntry e;
        e.id = id;
        e.kind = value.value("kind", "");
        std::string path = value.value("path", "");
        if (!path.empty()) e.path = Locate(path);
        // A file found in neither directory keeps the path it would have in the content directory,
        // so the entry still names a file.
        if (!path.empty() && e.path.empty()) e.path = contentDir / path;
        if (value.contains("labels"))
          for (auto& l : value.at("labels")) e.labels.push_back(l.get<std::string>());
        // The index is taken before the push, when the size equals the position the entry is about
        // to get.
        c.byId[e.id] = c.entries.size();
        c.entries.push_back(std::move(e));
      }
    } catch (const std::exception& e) {
      Log::Error(catalog.string() + ": " + e.what());
    }
  }
  c.initialized = true;
  // Templates are code: a load hands out the registered build function.
  RegisterLoader<Template>([](const AssetEntry& e, std::string& error) -> std::shared_ptr<Template> {
    const Template* t = Templates::Find(e.id);
    if (!t) {
      error = "No template '" + e.id + "'";
      return nullptr;
    }
    // The deleter does nothing because the template registry keeps ownership; dropping the last
    // handle must not free the template.
    return std::shared_ptr<Template>(const_cast<Template*>(t), [](Template*) {});
  });
  // Initialization may run again with other directories, but a second hook would pump the queue
  // twice a frame.
  if (!c.hooked) {
    c.hooked = true;
    World::AddPhaseHook(FramePhase::Completions, [] { Pump(); });
  }
}

bool Content::IsInitialized() { return C().initialized; }
const fs::path& Content::ContentDir() { return C().contentDir; }
const fs::path& Content::BakedDir() { return C().bakedDir; }

fs::path Content::Locate(std::string_view relativePath) {
  auto& c = C();
  // The content directory wins when both hold the same relative path.
  for (const fs::path& dir : {c.contentDir, c.bakedDir}) {
    if (dir.empty()) continue;
    fs::path p = dir / relativePath;
    std::error_code ec;
    if (fs::exists(p, ec)) return p;
  }
  return {};
}

const AssetEntry* Content::Find(std::string_view id) {
  auto& c = C();
  auto it = c.byId.find(std::string(id));
  // The pointer leads into the entry list and is good only until the next initialization clears
  // it.
  return it == c.byId.end() ? nullptr : &c.entries[it->second];
}

std::vector<std::string> Content::Locations(std::string_view label) {
  std::vector<std::string> out;
  for (const auto& e : C().entries)
    for (const auto& l : e.labels)
      if (l == label) {
        out.push_back(e.id);
        // An entry that carries the label twice is still listed once.
        break;
      }
  return out;
}

Handle<int64_t> Content::GetDownloadSize(std::string_view label) {
  auto state = std::make_shared<detail::HandleState<int64_t>>();
  std::string key(label);
  Enqueue(state, "", [state, key] {
    std::error_code ec;
    // A marker file left by an earlier download means nothing remains to fetch. The check runs
    // when the request is due, so a download queued just before it is already counted.
    int64_t bytes = fs::exists(CacheMarker(key), ec) ? 0 : LabelBytes(key);
    state->result = std::make_shared<int64_t>(bytes);
    state->status = LoadStatus::Succeeded;
  });
  return Handle<int64_t>(state);
}

Handle<bool> Content::Download(std::string_view label) {
  auto state = std::make_shared<detail::HandleState<bool>>();
  std::string key(label);
  Enqueue(state, key, [state, key] {
    std::error_code ec;
    fs::create_directories(CacheDir(), ec);
    // The marker's presence is what the size query looks at; the byte count inside is not read
    // back here.
    std::ofstream(CacheMarker(key)) << LabelBytes(key) << "\n";
    state->result = std::make_shared<bool>(true);
    state->status = LoadStatus::Succeeded;
  });
  return Handle<bool>(state);
}

void Content::ClearCache() {
  std::error_code ec;
  fs::remove_all(CacheDir(), ec);
}

void Content::RegisterLoader(std::type_index type, Loader loader) { C().loaders[type] = std::move(loader); }

// Loads in the calling thread and reports failure as null with a message. The failure switch is
// checked first, so an id marked as failing fails even if its asset is fine; exceptions from the
// loader become messages too.
std::shared_ptr<void> Content::LoadNow(std::type_index type, const std::string& id, std::string& error) {
  auto& c = C();
  if (c.failing.contains(id)) {
    error = "Loading '" + id + "' failed";
    return nullptr;
  }
  auto loader = c.loaders.find(type);
  if (loader == c.loaders.end()) {
    error = "No loader for the type of '" + id + "'";
    return nullptr;
  }
  // Declared outside the branch because the entry pointer may refer to it until the loader
  // returns.
  AssetEntry code;
  const AssetEntry* entry = Find(id);
  if (!entry) {
    // Code assets (templates, scenes) need no catalogue entry.
    code.id = id;
    entry = &code;
  }
  try {
    auto result = loader->second(*entry, error);
    if (!result && error.empty()) error = "'" + id + "' not found";
    return result;
  } catch (const std::exception& e) {
    error = e.what();
    return nullptr;
  }
}

Handle<Object> Content::Instantiate(std::string_view templateId, Object* parent) {
  auto state = std::make_shared<detail::HandleState<Object>>();
  std::string key(templateId);
  Ref<Object> parentRef(parent);
  // Remembers that a parent was asked for. When the work runs, an empty reference alone could not
  // tell a destroyed parent from a request for none, and the object would end up without its
  // parent.
  bool hadParent = parent != nullptr;
  Enqueue(state, key, [state, key, parentRef, hadParent] {
    const Template* t = Templates::Find(key);
    if (!t || (hadParent && !parentRef)) {
      state->status = LoadStatus::Failed;
      state->error = t ? "The parent of '" + key + "' was destroyed" : "No template '" + key + "'";
      return;
    }
    Object& o = engine::Instantiate(*t, parentRef.Get());
    // The handle does not own the object: the scene does. A no-op deleter keeps the shape of a result.
    state->result = std::shared_ptr<Object>(&o, [](Object*) {});
    state->status = LoadStatus::Succeeded;
  });
  return Handle<Object>(state);
}

void Content::ReleaseInstance(Handle<Object>& handle) {
  if (Object* o = handle.Result()) {
    Ref<Object> ref(o);
    if (ref) o->Destroy();
  }
  handle.Release();
}

// Uses two states. The queued one checks that the scene exists; its completion starts the world's
// scene load, and only the callback of that load completes the second one, which the caller holds.
// An unknown scene completes the caller's handle at once with the error.
Handle<bool> Content::LoadScene(std::string_view name) {
  auto state = std::make_shared<detail::HandleState<bool>>();
  std::string key(name);
  Enqueue(state, key, [state, key] {
    if (!World::HasScene(key)) {
      state->status = LoadStatus::Failed;
      state->error = "No scene '" + key + "'";
      return;
    }
    // The scene is replaced at the end of this frame; the handle completes once it is.
    state->status = LoadStatus::Succeeded;
    state->result = std::make_shared<bool>(true);
  });
  // Completion waits for the scene load itself, so hold the callbacks back until then.
  auto gate = std::make_shared<detail::HandleState<bool>>();
  Handle<bool>(state).OnCompleted([gate, key](const Handle<bool>& h) {
    gate->status = h.Status();
    gate->error = h.Error();
    gate->result = h.Shared();
    if (h.Succeeded())
      World::LoadScene(key, [gate] { gate->Complete(); });
    else
      gate->Complete();
  });
  return Handle<bool>(gate);
}

// At least one frame, so a request never completes in the frame that made it and the caller has
// time to attach callbacks.
void Content::SetLatencyFrames(int frames) { C().latency = frames < 1 ? 1 : frames; }

void Content::SetFailing(std::string id, bool failing) {
  if (failing)
    C().failing.insert(std::move(id));
  else
    C().failing.erase(id);
}

void Content::Enqueue(std::shared_ptr<detail::HandleStateBase> state, const std::string& id,
                      std::function<void()> work) {
  auto& c = C();
  // With a latency of 3, a request made in frame 100 is due in frame 103.
  c.pending.push_back({std::move(state), std::move(work), Time::FrameCount() + c.latency, id});
}

void Content::Pump() {
  auto& c = C();
  // In request order: a request waits for the ones made before it.
  while (!c.pending.empty() && c.pending.front().dueFrame <= Time::FrameCount()) {
    // Taken off the queue before it runs, since its work and callbacks may add requests to the
    // same queue.
    Pending p = std::move(c.pending.front());
    c.pending.pop_front();
    // The caller has let go of the handle, so neither the work nor the callbacks run.
    if (p.state->released) continue;
    try {
      p.work();
    } catch (const std::exception& e) {
      p.state->status = LoadStatus::Failed;
      p.state->error = e.what();
    }
    // Runs after failed work too, so waiting callers hear of it. A callback that throws is logged
    // and does not hold up the requests behind it.
    try {
      p.state->Complete();
    } catch (const std::exception& e) {
      Log::Exception(e);
    }
  }
  // Progress of the requests still waiting, for progress bars.
  for (auto& p : c.pending) {
    // A request stuck behind a later one may be past its own due frame; the test keeps the
    // unsigned subtraction from wrapping. Three frames left give a progress of 0.25, one gives
    // 0.5.
    uint64_t left = p.dueFrame > Time::FrameCount() ? p.dueFrame - Time::FrameCount() : 0;
    p.state->progress = 1.0f / static_cast<float>(left + 1);
  }
}

std::shared_ptr<void> Resources::LoadPath(std::type_index type, std::string_view path, std::string& error) {
  fs::path dir = Content::ContentDir() / "resources";
  fs::path file;
  std::error_code ec;
  // The first match wins, so a .json file hides a .png of the same name. The empty extension comes
  // last, for paths that already carry their own.
  for (const char* ext : {".json", ".svg", ".png", ".ogg", ".wav", ""}) {
    fs::path p = dir / (std::string(path) + ext);
    if (fs::is_regular_file(p, ec)) {
      file = p;
      break;
    }
  }
  if (file.empty()) {
    error = "No resource '" + std::string(path) + "'";
    return nullptr;
  }
  AssetEntry entry;
  entry.id = std::string(path);
  entry.kind = file.extension() == ".json" ? "table" : file.extension().string().substr(1);
  entry.path = file;
  auto& c = C();
  auto loader = c.loaders.find(type);
  if (loader == c.loaders.end()) {
    error = "No loader for resource '" + entry.id + "'";
    return nullptr;
  }
  try {
    return loader->second(entry, error);
  } catch (const std::exception& e) {
    // An exception from the loader becomes an error message, as in the load by id.
    error = e.what();
    return nullptr;
  }
}

}  // namespace engine
