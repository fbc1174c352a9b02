// A 1080 x 1920 screen with one canvas at scale 1, so that canvas units are window pixels shifted to
// the centre and flipped; helpers to place boxes and to press the pointer through the real input path.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_scaler.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/image.h"
#include "platform/canvas/screen.h"
#include "platform/scene/world.h"

namespace engine::testing {

class CanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::SetSize(1080, 1920);
    root = &Object::CreateUI("Canvas");
    root->Add<CanvasScaler>();
    canvas = &root->Add<Canvas>();
  }
  void TearDown() override { World::DestroyAll(); }

  // A box with a plain image, centred at `centre` (canvas units) in its parent, of `size`.
  Object& Box(std::string name, Vec2 centre, Vec2 size, Object* parent = nullptr) {
    Object& o = Object::CreateUI(std::move(name), parent ? parent : root);
    o.Rect()->SetAnchoredPosition(centre);
    o.Rect()->SetSizeDelta(size);
    o.Add<Image>();
    return o;
  }

  Vec2 ToScreen(Vec2 canvasPoint) const { return canvas->CanvasToScreen(canvasPoint); }
  void Pointer(PointerKind kind, Vec2 canvasPoint, float wheel = 0) {
    InputFrame frame;
    frame.pointer.push_back({kind, ToScreen(canvasPoint), wheel, 0});
    EventSystem::Queue(frame);
  }
  void Frame() { World::Tick(1 / 60.0f); }
  // Press at `from`, move in `steps` frames to `to`, release there.
  void Drag(Vec2 from, Vec2 to, int steps) {
    Pointer(PointerKind::Down, from);
    Frame();
    for (int i = 1; i <= steps; ++i) {
      Pointer(PointerKind::Move, from + (to - from) * (static_cast<float>(i) / steps));
      Frame();
    }
    Pointer(PointerKind::Up, to);
    Frame();
  }
  void Tap(Vec2 at) {
    Pointer(PointerKind::Down, at);
    Pointer(PointerKind::Up, at);
    Frame();
  }

  Object* root = nullptr;
  Canvas* canvas = nullptr;
};

}  // namespace engine::testing
