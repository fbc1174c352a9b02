// A developer tool, placed in no shipped scene: saves a screenshot of the next drawn frame as a PNG in the
// save folder, on F12 (with left Control or Shift when asked) or on TakeScreenshot. A custom size stretches
// the frame to width x height; otherwise the frame is kept at its own size times superSize. Without a
// window nothing is drawn, and the request logs its failure.
#pragma once

#include <filesystem>
#include <string>

#include "platform/input/input.h"
#include "platform/render/backend.h"
#include "platform/scene/component.h"

namespace Korvex::SDK {

class ScreenshotCapture : public engine::Component {
 public:
  std::string fileName = "screenshot.png";
  bool useCustomSize = true;
  int width = 1080;
  int height = 1920;
  int superSize = 1;
  // Where an editor would write; nothing reads it here.
  std::string editorOutputFolder = "Screenshots";
  bool appendTimestampToFileName = true;
  bool enableKeyboardShortcut = true;
  engine::Key screenshotKey = engine::Key::F12;
  bool requireLeftControl = false;
  bool requireLeftShift = false;

  void TakeScreenshot();

  // The file name for `fileName`: trimmed and without folders, "screenshot.png" when blank, ".png" when it
  // has no extension, "screenshot" for a blank stem, and with the timestamp "_yyyyMMdd_HHmmss_fff" of
  // `unixSeconds` in local time after the stem.
  static std::string OutputFileName(const std::string& fileName, bool appendTimestamp, double unixSeconds);
  // The save folder joined with the file name for the present moment.
  std::filesystem::path OutputPath() const;
  // `source` stretched to width x height (each at least 1), opaque.
  static engine::render::Bitmap Stretch(const engine::render::Bitmap& source, int width, int height);

 protected:
  void Update() override;
};

}  // namespace Korvex::SDK
