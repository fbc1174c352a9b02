// A 1080 x 1920 screen at scale 1 with a kit screen canvas, the kit's sprites found (blank, with no
// rasterizer) and the pointer driven through the real input path.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/canvas/canvas.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/screen.h"
#include "platform/render/sprites.h"
#include "platform/scene/world.h"
#include "scenes/kit/kit.h"

namespace scenes::kit::testing {

using namespace engine;

inline std::filesystem::path RepoRoot() {
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
}

class KitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::SetSize(1080, 1920);
    render::Sprites::AddSearchFolder((RepoRoot() / "content/art").string());
  }
  void TearDown() override { World::DestroyAll(); }

  // A kit canvas; widgets go under the returned safe area.
  Object& Screen() {
    Object& safe = ScreenCanvas("Canvas", palette::Ground);
    Frame();
    return safe;
  }

  static void Frame() { World::Tick(1 / 60.0f); }
  static void Frames(float seconds) {
    for (float t = 0; t < seconds; t += 1 / 60.0f) Frame();
  }
  static void Pointer(PointerKind kind, Vec2 canvasPoint, float wheel = 0) {
    InputFrame frame;
    frame.pointer.push_back({kind, Canvas::All().front()->CanvasToScreen(canvasPoint), wheel, 0});
    EventSystem::Queue(frame);
  }
  static void Tap(Vec2 at) {
    Pointer(PointerKind::Down, at);
    Frame();
    Pointer(PointerKind::Up, at);
    Frame();
  }
  static void Tap(const Object& o) { Tap(EventSystem::CenterOf(o)); }
};

// Whether an object's path ends with `path` at a name boundary ("Tabs/ShopScreen").
inline bool PathEndsWith(const Object& o, std::string_view path) {
  std::string p = o.Path();
  if (p.size() < path.size() || p.compare(p.size() - path.size(), path.size(), path) != 0) return false;
  return p.size() == path.size() || p[p.size() - path.size() - 1] == '/';
}

// The first object under the loaded scenes, inactive ones included, whose path ends with `path`.
inline Object* FindByPath(std::string_view path) {
  Object* found = nullptr;
  for (Object* root : World::ActiveScene().Roots())
    root->Walk(true, [&](const Object& o) {
      if (PathEndsWith(o, path)) found = const_cast<Object*>(&o);
      return found == nullptr;
    });
  return found;
}

}  // namespace scenes::kit::testing
