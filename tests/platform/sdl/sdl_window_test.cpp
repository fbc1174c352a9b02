/*
 * Feeds pointer, wheel, text and signal input into a window opened offscreen and checks what one
 * poll returns. The fixture opens the app, keeps a borrowed pointer to its window and empties the
 * event queue, so a test sees just what it injected. The tests without the fixture open an app
 * from the environment alone, or check the arithmetic that fits a window to a display.
 */
#include "platform/sdl/sdl_window.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/sdl/sdl_app.h"

namespace engine::sdl {
namespace {

class SdlWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WindowConfig config;
    config.offscreen = true;
    config.width = 540;
    config.height = 960;
    std::string error;
    app = SdlApp::Open(config, error);
    ASSERT_TRUE(app) << error;
    window = &app->Window();
    // Whatever SDL queued while opening.
    InputFrame drain;
    // The tests compare whole frames, such as exactly three pointer events, so an event left from
    // opening would break their counts.
    window->PollEvents(drain);
  }

  InputFrame Poll() {
    InputFrame frame;
    window->PollEvents(frame);
    return frame;
  }

  std::unique_ptr<SdlApp> app;
  // Points into `app` and owns nothing, so it is valid only while `app` lives.
  SdlWindow* window = nullptr;
};

TEST_F(SdlWindowTest, OffscreenWindowHasTheAskedPixels) {
  EXPECT_EQ(app->Device().Width(), 540);
  EXPECT_EQ(app->Device().Height(), 960);
}

TEST_F(SdlWindowTest, SyntheticClickArrivesAsDownThenUp) {
  for (int button : {0, 1, 2}) {
    SCOPED_TRACE(button);
    window->InjectPointer({PointerKind::Move, {90, 190}});
    window->InjectPointer({PointerKind::Down, {100, 200}, 0, button});
    window->InjectPointer({PointerKind::Up, {101, 202}, 0, button});
    InputFrame frame = Poll();
    ASSERT_EQ(frame.pointer.size(), 3u);
    EXPECT_EQ(frame.pointer[0].kind, PointerKind::Move);
    EXPECT_EQ(frame.pointer[0].screen, Vec2(90, 190));
    EXPECT_EQ(frame.pointer[1].kind, PointerKind::Down);
    EXPECT_EQ(frame.pointer[1].screen, Vec2(100, 200));
    EXPECT_EQ(frame.pointer[1].button, button);
    EXPECT_EQ(frame.pointer[2].kind, PointerKind::Up);
    EXPECT_EQ(frame.pointer[2].screen, Vec2(101, 202));
    EXPECT_EQ(frame.pointer[2].button, button);
    // A poll consumes what it returns; a second one must not repeat the click.
    EXPECT_TRUE(Poll().pointer.empty());
  }
}

TEST_F(SdlWindowTest, WheelAndTextArrive) {
  window->InjectPointer({PointerKind::Wheel, {30, 40}, -1.5f});
  // Longer than one SDL text event holds, with letters of two and three bytes.
  const std::string text = "Xin chào, Ngọc Ánh đã đến đây!";
  window->InjectText(text);
  InputFrame frame = Poll();
  ASSERT_EQ(frame.pointer.size(), 1u);
  EXPECT_EQ(frame.pointer[0].kind, PointerKind::Wheel);
  EXPECT_EQ(frame.pointer[0].screen, Vec2(30, 40));
  EXPECT_EQ(frame.pointer[0].wheelY, -1.5f);
  EXPECT_EQ(frame.text, text);
}

TEST_F(SdlWindowTest, SignalsArriveAsOneQuit) {
  for (int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal);
    EXPECT_TRUE(Poll().app.empty());
    // The default action of these signals ends the process, so opening the app must have replaced
    // it. `raise` returns only after the handler has run, so the poll below already sees both
    // signals, merged into one Quit.
    std::raise(signal);
    std::raise(signal);
    InputFrame frame = Poll();
    EXPECT_EQ(std::count(frame.app.begin(), frame.app.end(), AppEvent::Quit), 1);
    EXPECT_TRUE(Poll().app.empty());
  }
}

TEST(SdlAppTest, NoDisplayGivesAClearMessage) {
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
  std::string error;
  std::unique_ptr<SdlApp> app = SdlApp::Open(WindowConfig{}, error);
  EXPECT_FALSE(app);
  // `rfind` with position 0 tests for a prefix. The reason inside the brackets may vary, so only
  // its closing bracket is checked after this.
  EXPECT_EQ(error.rfind("Brick & Bone needs a display: no video device could be opened (", 0), 0u) << error;
  EXPECT_EQ(error.back(), ')');
}

TEST(SdlAppTest, OffscreenNamedInTheEnvironmentIsADisplay) {
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::string error;
  std::unique_ptr<SdlApp> app = SdlApp::Open(WindowConfig{}, error);
  ASSERT_TRUE(app) << error;
  EXPECT_GT(app->Device().Width(), 0);
}

TEST(FitToDisplayTest, KeepsThePortraitAspectWithAMargin) {
  struct Case {
    WindowSize display, expected;
  };
  const WindowSize canvas{1080, 1920};
  // The limit is nine tenths of the display, and never more than the canvas. For 1920 x 1040 the
  // height limits: 1040 * 9 / 10 = 936, and 936 * 1080 / 1920 = 526.5, cut to 526. For 400 x 1000
  // the width limits: 360, which gives 640 high. For 3840 x 2400 the limit of 3456 x 2160 exceeds
  // the canvas, which keeps its size.
  for (Case c :
       {Case{{1920, 1040}, {526, 936}}, Case{{400, 1000}, {360, 640}}, Case{{3840, 2400}, {1080, 1920}}}) {
    SCOPED_TRACE(testing::Message() << c.display.width << " x " << c.display.height);
    WindowSize size = FitToDisplay(canvas, c.display);
    EXPECT_EQ(size, c.expected);
    EXPECT_LE(size.width, c.display.width * 9 / 10);
    EXPECT_LE(size.height, c.display.height * 9 / 10 + 1);
  }
}

}  // namespace
}  // namespace engine::sdl
