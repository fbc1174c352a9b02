/*
 * Checks how canvases and panels fit the screen. Screen size and safe area are global settings: a
 * test writes them, lets a frame pass or activates a panel, then reads the scaler's match value,
 * the canvas size or the panel's anchors. A match of 0 fits by width and 1 by height, against a
 * reference of 1080 x 1920.
 */
#include "platform/canvas/canvas.h"
#include "platform/canvas/screen.h"
#include "tests/ui/ui_fixture.h"
#include "ui/multi_resolution.h"
#include "ui/safe_area.h"

using namespace Korvex::Core::UI;
using engine::Vec2;

namespace {
class CanvasFitting : public tests::UITest {};
}  // namespace

TEST_F(CanvasFitting, TheCanvasFollowsHeightOnScreensAtLeastAsWideAsTheReference) {
  // The reference ratio is 1080 / 1920 = 0.5625. 1079 x 1920 falls just below it, at 0.562, and
  // gives 0; 540 x 960 equals it and gives 1.
  struct Case {
    int width, height;
    float match;
  } cases[] = {{1080, 2400, 0}, {2400, 1080, 1}, {1080, 1920, 1}, {540, 960, 1}, {1079, 1920, 0}};
  for (const Case& c : cases) {
    engine::Screen::SetSize(c.width, c.height);
    engine::Object& o = Element("Canvas2");
    auto& scaler = o.Add<engine::CanvasScaler>();
    // Starts at neither expected result, so the 0 or 1 read later must come from the fitting.
    scaler.SetMatchWidthOrHeight(0.5f);
    o.Add<MultiResolution>();
    Frame();
    EXPECT_EQ(scaler.MatchWidthOrHeight(), c.match) << c.width << " x " << c.height;
  }
}

// A desktop window is resized by the player, so the fitting follows every change of the screen's size,
// and the canvas itself takes the new size in the same frame.
TEST_F(CanvasFitting, AResizedWindowRefitsTheCanvas) {
  engine::Screen::SetSize(540, 960);
  engine::Object& root = engine::Object::CreateUI("Screen");
  auto& scaler = root.Add<engine::CanvasScaler>();
  auto& screen = root.Add<engine::Canvas>();
  root.Add<MultiResolution>();
  Frame();
  struct Case {
    int width, height;
    float match;
    Vec2 size;
  } cases[] = {{1280, 720, 1, {1920 * 1280 / 720.0f, 1920}},  // maximised on a landscape display
               {400, 900, 0, {1080, 2430}},
               {1000, 1000, 1, {1920, 1920}},
               {540, 960, 1, {1080, 1920}}};
  // 400 x 900 has the ratio 0.444, so width rules: the canvas is 1080 wide and 1080 * 900 / 400 =
  // 2430 high.
  for (const Case& c : cases) {
    engine::Screen::SetSize(c.width, c.height);
    Frame();
    SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
    EXPECT_EQ(scaler.MatchWidthOrHeight(), c.match);
    EXPECT_NEAR(screen.Size().x, c.size.x, 0.01f);
    EXPECT_NEAR(screen.Size().y, c.size.y, 0.01f);
  }
}

TEST_F(CanvasFitting, TheSafeAreaSetsTheAnchorsOnceWhenCreated) {
  // Window y runs down but anchors run up. With y 100 and height 2200 the area ends at 2300 of
  // 2400, leaving 100 below, so the lower anchor is 100 / 2400 and the upper 2300 / 2400. An
  // include flag moves its edge to 0 or 1.
  struct Case {
    engine::Rect area;  // window pixels, y down
    bool bottom, top;
    Vec2 min, max;
  } cases[] = {
      {{0, 100, 1080, 2200}, false, false, {0, 100 / 2400.0f}, {1, 2300 / 2400.0f}},
      {{0, 100, 1080, 2200}, true, true, {0, 0}, {1, 1}},
      {{0, 0, 1080, 2300}, false, false, {0, 100 / 2400.0f}, {1, 1}},  // an unsafe strip at the bottom
      {{40, 120, 1000, 2280}, false, true, {40 / 1080.0f, 0}, {1040 / 1080.0f, 1}},
  };
  engine::Screen::SetSize(1080, 2400);
  for (const Case& c : cases) {
    engine::Screen::SetSafeArea(c.area);
    engine::Object& panel = Element("Panel");
    // Kept inactive until both flags are set, because the anchors are computed on the first
    // activation and not again.
    panel.SetActive(false);
    auto& area = panel.Add<SafeArea>();
    area.includeBottom = c.bottom;
    area.includeTop = c.top;
    panel.SetActive(true);
    EXPECT_NEAR(panel.Rect()->AnchorMin().x, c.min.x, 1e-5f);
    EXPECT_NEAR(panel.Rect()->AnchorMin().y, c.min.y, 1e-5f);
    EXPECT_NEAR(panel.Rect()->AnchorMax().x, c.max.x, 1e-5f);
    EXPECT_NEAR(panel.Rect()->AnchorMax().y, c.max.y, 1e-5f);
    EXPECT_EQ(area.MinAnchor(), panel.Rect()->AnchorMin());

    // A later change of the safe area leaves the panel alone.
    engine::Screen::SetSafeArea({0, 0, 1080, 2400});
    panel.SetActive(false);
    panel.SetActive(true);
    EXPECT_EQ(area.MaxAnchor(), panel.Rect()->AnchorMax());
  }
}
