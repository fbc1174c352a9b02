/*
 * Checks that FieldCamera sizes and places a world camera so that the arena shows whole inside a
 * canvas rect, as large as that rect allows. Both rects are turned into window pixels, one through
 * the canvas and one through the camera, and compared there.
 */
#include <gtest/gtest.h>

#include "game/screens/finders/field_camera.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/screen.h"
#include "scenes/kit/kit.h"
#include "tests/game/screens_hud/hud_fixture.h"

namespace Games::tests {
namespace {

class FieldCameraTest : public HudTest {
 protected:
  // The arena's corners in window pixels must lie in the field's, and touch it along one axis.
  void ExpectFramed(float bottom, float top) {
    engine::Object& field = engine::Object::CreateUI("field", screen);
    // The field stretches over the screen with bottom and top kept free. For 930 and 140 on a 1920
    // high canvas that leaves 1080 x 850.
    scenes::kit::Placement::Between({0, 0}, {1, 1}, {0, bottom, 0, top}).Apply(*field.Rect(), {0, 0});
    engine::Object& eye = engine::Object::Create("camera");
    auto& camera = eye.Add<engine::Camera>();
    auto& framing = eye.Add<FieldCamera>();
    framing.camera = &camera;
    framing.field = &field;
    // The arena is centred on the origin, so its far corner is (5.4, 4.32), as used for the high
    // point below.
    framing.arena = {-5.4f, -4.32f, 10.8f, 8.64f};
    Frame();
    ASSERT_TRUE(framing.Fit());
    engine::Canvas& canvas = *engine::Canvas::Of(field);
    const engine::Rect box = field.Rect()->WorldRect();
    const engine::Vec2 a = canvas.CanvasToScreen(box.Min()), b = canvas.CanvasToScreen(box.Max());
    const engine::Vec2 low = camera.WorldToScreen({-5.4f, -4.32f}),
                       high = camera.WorldToScreen({5.4f, 4.32f});
    constexpr float kPixel = 0.5f;
    EXPECT_GE(low.x, a.x - kPixel);
    EXPECT_LE(high.x, b.x + kPixel);
    // Screen y runs down: the field's bottom edge has the larger y.
    EXPECT_LE(low.y, a.y + kPixel);
    EXPECT_GE(high.y, b.y - kPixel);
    // Lying inside is not enough, since a camera zoomed far out would pass as well. Touching both
    // edges of one axis proves the largest fit.
    const bool touchesSides = std::abs(low.x - a.x) < kPixel && std::abs(high.x - b.x) < kPixel;
    const bool touchesEnds = std::abs(low.y - a.y) < kPixel && std::abs(high.y - b.y) < kPixel;
    EXPECT_TRUE(touchesSides || touchesEnds);
  }
};

TEST_F(FieldCameraTest, TheArenaFitsWholeInAShortFieldAndATallOne) {
  // The arena's ratio is 10.8 / 8.64 = 1.25. The short field has 1080 / 850, about 1.27, so height
  // is the limit; the taller window makes the field narrower than the arena's ratio and the sides
  // become the limit.
  ExpectFramed(930, 140);
  // This destroys the canvas that screen points to, so the pointer must be set again before the
  // second round uses it.
  engine::World::DestroyAll();
  screen = &scenes::kit::ScreenCanvas("Canvas", scenes::kit::palette::Ground);
  engine::Screen::SetSize(1080, 2600);
  ExpectFramed(930, 140);
}

TEST_F(FieldCameraTest, NothingMovesWithoutAField) {
  engine::Object& eye = engine::Object::Create("camera");
  auto& camera = eye.Add<engine::Camera>();
  auto& framing = eye.Add<FieldCamera>();
  framing.camera = &camera;
  framing.arena = {-5.4f, -4.32f, 10.8f, 8.64f};
  EXPECT_FALSE(framing.Fit());
  // The camera keeps the size it started with, so a refused fit has no side effect on it.
  EXPECT_EQ(camera.Size(), 5);
}

}  // namespace
}  // namespace Games::tests
