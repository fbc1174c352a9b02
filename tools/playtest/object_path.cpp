/*
 * Turns a script's path into objects of the running scenes. The path is split at its slashes, then
 * the active scene and after it the persistent one are walked from their roots, keeping each
 * visible object whose name and ancestors match. Find adds alternatives and an index on top of
 * FindAll. The results are plain pointers, looked up anew on each call, and own nothing.
 */
#include "tools/playtest/object_path.h"

#include <charconv>

#include "platform/canvas/canvas_group.h"
#include "platform/scene/world.h"

namespace playtest {

using engine::Object;

namespace {
struct Step {
  std::string_view name;
};

// Empty parts are dropped, so "/A//B" gives A and B. The parts are views into the path's text and
// must not outlive it.
std::vector<std::string_view> Split(std::string_view path) {
  std::vector<std::string_view> parts;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    if (!part.empty()) parts.push_back(part);
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return parts;
}

// The last part must name the object; the earlier ones name ancestors in order, any levels apart.
bool Matches(const Object& object, const std::vector<std::string_view>& parts) {
  if (parts.empty() || object.Name() != parts.back()) return false;
  // Taking the nearest matching ancestor for each name is enough: a farther one would only leave
  // fewer levels for the names before it.
  size_t want = parts.size() - 1;
  for (const Object* o = object.Parent(); o && want > 0; o = o->Parent())
    if (o->Name() == parts[want - 1]) --want;
  return want == 0;
}
}  // namespace

bool IsVisible(const Object& object) {
  if (!object.ActiveInHierarchy() || object.IsDestroying()) return false;
  for (const Object* o = &object; o; o = o->Parent())
    if (auto* group = o->Get<engine::CanvasGroup>(); group && group->Alpha() <= 0.001f) return false;
  return true;
}

std::vector<Object*> FindAll(std::string_view path) {
  size_t bracket = path.rfind('[');
  // The index is cut off unread, so every match comes back.
  if (bracket != std::string_view::npos && path.back() == ']') path = path.substr(0, bracket);
  auto parts = Split(path);
  std::vector<Object*> out;
  for (engine::Scene* scene : {&engine::World::ActiveScene(), &engine::World::PersistentScene()})
    for (Object* root : scene->Roots())
      root->Walk(false, [&](const Object& o) {
        if (Matches(o, parts) && IsVisible(o)) out.push_back(const_cast<Object*>(&o));
        return true;
      });
  return out;
}

Object* Find(std::string_view path) {
  // Alternatives joined by '|': the first one that matches.
  if (size_t bar = path.find('|'); bar != std::string_view::npos) {
    // Each alternative keeps its own index, as in "A[1]|B".
    if (Object* first = Find(path.substr(0, bar))) return first;
    return Find(path.substr(bar + 1));
  }
  int index = 0;
  size_t bracket = path.rfind('[');
  if (bracket != std::string_view::npos && path.back() == ']') {
    std::string_view digits = path.substr(bracket + 1, path.size() - bracket - 2);
    std::from_chars(digits.data(), digits.data() + digits.size(), index);
  }
  auto all = FindAll(path);
  // Digits that cannot be read leave the index at 0; a negative or too large one gives null.
  return index >= 0 && static_cast<size_t>(index) < all.size() ? all[index] : nullptr;
}

std::string PathOf(const Object& object) { return object.Path(); }

}  // namespace playtest
