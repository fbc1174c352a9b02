// The main screen's pieces over the shipped content: a 1080 x 1920 kit canvas whose safe area holds the
// overlay layers (popups, coins, reward icons, toasts), the kit's sprites, and the pointer driven through
// the real input path.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "platform/base/clock.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/screen.h"
#include "platform/canvas/text/text.h"
#include "platform/render/sprites.h"
#include "platform/scene/world.h"
#include "scenes/framework/overlay_templates.h"
#include "scenes/hud/fly_to_templates.h"
#include "scenes/hud/overlay_layers.h"
#include "scenes/kit/kit.h"
#include "tests/game/data/table_fixture.h"
#include "ui/toast.h"

namespace Games::tests {

class HudTest : public ShippedContentTest {
 protected:
  void SetUp() override {
    ShippedContentTest::SetUp();
    // Real time moves with the frames, as in the game at 60 frames a second.
    engine::Clock::UseFixed(1'767'182'400);
    engine::Screen::SetSize(1080, 1920);
    engine::render::Sprites::AddSearchFolder((Korvex::Core::tests::RepoContentDir() / "art").string());
    scenes::RegisterOverlayTemplates();
    scenes::hud::RegisterFlyToTemplates();
    screen = &scenes::kit::ScreenCanvas("Canvas", scenes::kit::palette::Ground);
  }
  void TearDown() override {
    engine::World::DestroyAll();
    engine::Clock::UseSystem();
    ShippedContentTest::TearDown();
  }

  // Builds the overlay layers in front of whatever the test placed so far.
  void Overlays() {
    scenes::hud::BuildOverlayLayers(*screen);
    Frame();
  }

  static void Frame() {
    engine::Clock::Advance(1 / 60.0);
    engine::World::Tick(1 / 60.0f);
  }
  static void Frames(float seconds) {
    for (float t = 0; t < seconds; t += 1 / 60.0f) Frame();
  }
  static void Tap(const engine::Object& o) {
    const engine::Vec2 at = engine::EventSystem::CenterOf(o);
    for (engine::PointerKind kind : {engine::PointerKind::Down, engine::PointerKind::Up}) {
      engine::InputFrame frame;
      frame.pointer.push_back({kind, engine::Canvas::All().front()->CanvasToScreen(at), 0, 0});
      engine::EventSystem::Queue(frame);
      Frame();
    }
  }
  // The toast showing now, or "".
  std::string ToastText() const {
    engine::Object* holder = screen->Find("ToastHolder");
    if (!holder) return {};
    for (engine::Text* text : holder->GetAllInChildren<engine::Text>())
      if (text->Owner().ActiveInHierarchy()) return text->Value();
    return {};
  }

  engine::Object* screen = nullptr;
};

}  // namespace Games::tests
