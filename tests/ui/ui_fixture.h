// The fixture of the UI framework's tests: a new run of the singletons, a 1080 x 1920 screen with one
// canvas at scale 1, frames of a fixed step, taps through the real input path and the log lines written.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/mono_singleton_session.h"
#include "platform/base/log.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_scaler.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/screen.h"
#include "platform/scene/world.h"

namespace Korvex::Core::UI::tests {

class UITest : public ::testing::Test {
 protected:
  static constexpr float kStep = 1 / 64.0f;  // adds up exactly in binary

  void SetUp() override {
    MonoSingletonSession::BeginSession();
    engine::Screen::SetSize(1080, 1920);
    canvasRoot = &engine::Object::CreateUI("Canvas");
    canvasRoot->Add<engine::CanvasScaler>();
    canvas = &canvasRoot->Add<engine::Canvas>();
    previousSink_ = engine::Log::SetSink([this](engine::LogKind kind, std::string_view line) {
      if (kind != engine::LogKind::Info) errors.emplace_back(line);
    });
  }
  void TearDown() override {
    engine::World::DestroyAll();
    engine::Log::SetSink(previousSink_);
  }

  static void Frame() { engine::World::Tick(kStep); }
  static void Frames(float seconds) {
    for (float t = 0; t < seconds; t += kStep) Frame();
  }

  engine::Object& Element(std::string name, engine::Object* parent = nullptr) {
    return engine::Object::CreateUI(std::move(name), parent ? parent : canvasRoot);
  }

  // Presses and releases at a canvas point, then runs one frame.
  void Tap(engine::Vec2 at) {
    engine::InputFrame frame;
    engine::Vec2 screen = canvas->CanvasToScreen(at);
    frame.pointer.push_back({engine::PointerKind::Down, screen, 0, 0});
    frame.pointer.push_back({engine::PointerKind::Up, screen, 0, 0});
    engine::EventSystem::Queue(frame);
    Frame();
  }

  engine::Object* canvasRoot = nullptr;
  engine::Canvas* canvas = nullptr;
  // Warnings and errors, as written.
  std::vector<std::string> errors;

 private:
  engine::Log::Sink previousSink_;
};

}  // namespace Korvex::Core::UI::tests
