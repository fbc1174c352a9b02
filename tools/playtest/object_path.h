// Finding objects by the playtest driver's paths: names joined by '/', where levels may be skipped and
// "name[2]" picks the third visible match.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Object;
}

namespace playtest {

// Whether an object is shown: active, under no transparent canvas group, and inside the canvas.
bool IsVisible(const engine::Object& object);
// Every visible object that matches the path, in hierarchy order.
std::vector<engine::Object*> FindAll(std::string_view path);
// The match the path's index names (the first without one), or null.
engine::Object* Find(std::string_view path);
// An object's path from its root, names joined by '/'.
std::string PathOf(const engine::Object& object);

}  // namespace playtest
