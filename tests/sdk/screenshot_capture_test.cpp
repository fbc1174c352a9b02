/*
 * Tests the screenshot component against a fake device and a fake rasterizer. A request comes from
 * the shortcut or a direct call; the device then supplies a known frame, the component scales it
 * and makes it opaque, and the writer keeps the picture and its path in memory instead of writing
 * a file. Graphics holds pointers to both fakes, so each test sets what it needs and TearDown
 * clears them.
 */
#include "sdk/screenshot_capture.h"

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "platform/canvas/event_system.h"
#include "platform/render/graphics.h"
#include "platform/scene/object.h"
#include "platform/storage/preference_store.h"
#include "tests/platform/render/fakes.h"
#include "tests/sdk/ads_fixture.h"

using namespace Korvex::SDK;
using engine::render::Bitmap;

namespace {
// A frame of four by two pixels: a red left half, a blue right half, all half transparent.
class FrameDevice : public engine::render::FakeDevice {
 public:
  Bitmap ReadPixels() override {
    ++reads;
    Bitmap b;
    b.width = 4;
    b.height = 2;
    // Alpha is the top byte and red the lowest: 0x800000FF is red and 0x80FF0000 blue, both at
    // alpha 0x80.
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 4; ++x) b.pixels.push_back(x < 2 ? 0x800000FFu : 0x80FF0000u);
    return b;
  }
  int reads = 0;
};

class RecordingWriter : public engine::render::FakeRasterizer {
 public:
  bool SavePng(const Bitmap& bitmap, const std::filesystem::path& file, std::string&) override {
    saved.push_back({bitmap, file});
    return true;
  }
  struct Saved {
    Bitmap bitmap;
    std::filesystem::path file;
  };
  std::vector<Saved> saved;
};

class ScreenshotCaptureTest : public Korvex::SDK::tests::AdsTest {
 protected:
  // File names use local time, so the zone is fixed at UTC; tzset makes the C library take up the
  // changed variable.
  void SetUp() override {
    AdsTest::SetUp();
    ::setenv("TZ", "UTC", 1);
    ::tzset();
  }
  // The fakes are locals of the test bodies and are already destroyed here, so the pointers to
  // them are dropped before the base teardown runs.
  void TearDown() override {
    engine::render::Graphics::SetDevice(nullptr);
    engine::render::Graphics::SetRasterizer(nullptr);
    AdsTest::TearDown();
  }
  // A frame as the window would hand it over, then the frame is drawn and shown.
  static void PressAndDraw(bool leftControl) {
    engine::InputFrame input;
    input.keys.push_back(engine::Key::F12);
    input.leftControl = leftControl;
    engine::EventSystem::Queue(input);
    Frames(1);
    engine::render::Graphics::Present();
  }
};
}  // namespace

TEST_F(ScreenshotCaptureTest, FileNamesFollowTheNameGivenAndTheLocalTime) {
  // 2 January 2025, 03:04:05.006 UTC.
  const double moment = 1735787045.006;
  // A blank name falls back to "screenshot", a missing extension becomes .png and an existing one
  // stays. Folders are dropped: ../up/frame.png gives frame.png.
  struct Case {
    std::string fileName;
    bool timestamp;
    std::string expected;
  } cases[] = {
      {"screenshot.png", true, "screenshot_20250102_030405_006.png"},
      {"report", false, "report.png"},
      {"  report  ", false, "report.png"},
      {"", false, "screenshot.png"},
      {"   ", true, "screenshot_20250102_030405_006.png"},
      {"frame.jpg", false, "frame.jpg"},
      {".png", false, "screenshot.png"},
      {"../up/frame.png", false, "frame.png"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ScreenshotCapture::OutputFileName(c.fileName, c.timestamp, moment), c.expected) << c.fileName;
}

TEST_F(ScreenshotCaptureTest, TheShortcutSavesTheNextDrawnFrameAtTheCustomSize) {
  FrameDevice device;
  RecordingWriter writer;
  engine::render::Graphics::SetDevice(&device);
  engine::render::Graphics::SetRasterizer(&writer);
  auto& capture = engine::Object::Create("ScreenshotCapture").Add<ScreenshotCapture>();
  capture.requireLeftControl = true;
  // Zero is raised to one: a request for 0 x 4 must give a picture 1 pixel wide and 4 high.
  capture.width = 0;
  capture.height = 4;
  Frames(1);

  PressAndDraw(false);
  EXPECT_TRUE(writer.saved.empty()) << "left Control is required";

  PressAndDraw(true);
  ASSERT_EQ(writer.saved.size(), 1u);
  // This refers into the writer's vector, as `file` does below; the next save may move the
  // elements, so neither may be used after it.
  const Bitmap& image = writer.saved[0].bitmap;
  EXPECT_EQ(image.width, 1);
  EXPECT_EQ(image.height, 4);
  for (uint32_t pixel : image.pixels) EXPECT_EQ(pixel >> 24, 0xFFu) << "saved opaque";
  const std::filesystem::path& file = writer.saved[0].file;
  EXPECT_EQ(file.parent_path(), engine::PreferenceStore::DefaultFolder());
  EXPECT_EQ(file.filename().string().rfind("screenshot_", 0), 0u) << file;
  EXPECT_EQ(file.extension(), ".png");
  EXPECT_EQ(Logged(engine::LogKind::Info).back(), "Screenshot saved at: " + file.string());

  // A frame without the key saves nothing more; a screen-size capture keeps the frame times superSize.
  Frames(1);
  engine::render::Graphics::Present();
  EXPECT_EQ(writer.saved.size(), 1u);
  // The 4 x 2 frame doubled is 8 x 4, so pixels 0 and 7 are the two ends of the first row.
  capture.useCustomSize = false;
  capture.superSize = 2;
  capture.TakeScreenshot();
  engine::render::Graphics::Present();
  ASSERT_EQ(writer.saved.size(), 2u);
  EXPECT_EQ(writer.saved[1].bitmap.width, 8);
  EXPECT_EQ(writer.saved[1].bitmap.height, 4);
  // The left half stays red, the right half blue.
  EXPECT_EQ(writer.saved[1].bitmap.pixels[0], 0xFF0000FFu);
  EXPECT_EQ(writer.saved[1].bitmap.pixels[7], 0xFFFF0000u);
}

TEST_F(ScreenshotCaptureTest, WithoutAWindowTheRequestFailsAtOnceAndSaysSo) {
  RecordingWriter writer;
  engine::render::Graphics::SetRasterizer(&writer);
  auto& capture = engine::Object::Create("ScreenshotCapture").Add<ScreenshotCapture>();
  // No device is set, so the error must be logged inside this call, without a frame or Present.
  capture.TakeScreenshot();
  EXPECT_TRUE(writer.saved.empty());
  ASSERT_EQ(Logged(engine::LogKind::Error).size(), 1u);
  EXPECT_EQ(Logged(engine::LogKind::Error)[0], "Screenshot failed: no frame was drawn");
}
