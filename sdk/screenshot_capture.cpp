/*
 * Turns a drawn frame into a PNG on disk. Update watches the shortcut and calls TakeScreenshot,
 * which fixes the path and size at once and leaves the rest to a capture callback. That callback
 * resizes the frame with Stretch, creates the folder and writes the file, logging either the saved
 * path or the failure. File naming and stretching are static and use no component state.
 */
#include "sdk/screenshot_capture.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include <fmt/format.h>

#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/input/keyboard.h"
#include "platform/render/graphics.h"
#include "platform/storage/preference_store.h"

namespace Korvex::SDK {

namespace {
constexpr const char* kDefaultName = "screenshot.png";

// Text of white space only gives an empty string; past that test the search for the last character
// must succeed.
std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

uint32_t Channel(uint32_t pixel, int shift) { return (pixel >> shift) & 0xFFu; }
}  // namespace

std::string ScreenshotCapture::OutputFileName(const std::string& fileName, bool appendTimestamp,
                                              double unixSeconds) {
  // The name is cut in order: trim, default, folders, then a split at the last dot. "
  // shots/level.one.png " gives the stem "level.one" and the extension ".png"; "shots/" leaves
  // nothing after the slash and ends as "screenshot.png".
  std::string name = Trimmed(fileName);
  if (name.empty()) name = kDefaultName;
  // The file always lands in the save folder: folders in the name are dropped.
  if (const size_t slash = name.find_last_of("/\\"); slash != std::string::npos)
    name = name.substr(slash + 1);
  const size_t dot = name.rfind('.');
  // A dot at the very end counts as no extension, so "shot." becomes "shot.png"; ".png" has an
  // empty stem and becomes "screenshot.png".
  std::string extension = dot != std::string::npos && dot + 1 < name.size() ? name.substr(dot) : "";
  std::string stem = Trimmed(dot != std::string::npos ? name.substr(0, dot) : name);
  if (extension.empty()) extension = ".png";
  if (stem.empty()) stem = "screenshot";
  if (!appendTimestamp) return stem + extension;
  const double whole = std::floor(unixSeconds);
  const auto seconds = static_cast<std::time_t>(whole);
  // The fraction of the second in thousandths: 12.25 gives 250. The clamp keeps it within three
  // digits.
  const int millis = std::clamp(static_cast<int>((unixSeconds - whole) * 1000.0), 0, 999);
  std::tm local{};
  localtime_r(&seconds, &local);
  // std::tm counts years from 1900 and months from 0, hence the two additions.
  return fmt::format("{}_{:04}{:02}{:02}_{:02}{:02}{:02}_{:03}{}", stem, local.tm_year + 1900,
                     local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, millis,
                     extension);
}

std::filesystem::path ScreenshotCapture::OutputPath() const {
  std::filesystem::path folder = engine::PreferenceStore::Main().Folder();
  if (folder.empty()) folder = engine::PreferenceStore::DefaultFolder();
  return folder / OutputFileName(fileName, appendTimestampToFileName, engine::Clock::UnixSeconds());
}

engine::render::Bitmap ScreenshotCapture::Stretch(const engine::render::Bitmap& source, int width,
                                                  int height) {
  engine::render::Bitmap out;
  // Must come first: with a zero width or height the clamps in the sampler would have an upper
  // bound below the lower one.
  if (source.Empty()) return out;
  out.width = std::max(1, width);
  out.height = std::max(1, height);
  out.pixels.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
  const float scaleX = static_cast<float>(source.width) / static_cast<float>(out.width);
  const float scaleY = static_cast<float>(source.height) / static_cast<float>(out.height);
  // Coordinates outside the source take the nearest edge pixel, because the four samples below
  // reach one pixel past the border.
  auto at = [&source](int x, int y) {
    x = std::clamp(x, 0, source.width - 1);
    y = std::clamp(y, 0, source.height - 1);
    return source.pixels[static_cast<size_t>(y) * static_cast<size_t>(source.width) + static_cast<size_t>(x)];
  };
  // Bilinear, sampling at pixel centres.
  for (int y = 0; y < out.height; ++y) {
    // Halving 4 rows to 2 gives scaleY 2, and row 0 samples at 0.5, midway between source rows 0
    // and 1. Doubling 2 rows to 4 samples row 0 at -0.25; floor gives -1 with fraction 0.75, where
    // a plain cast would give 0 and a negative fraction.
    const float sy = (static_cast<float>(y) + 0.5f) * scaleY - 0.5f;
    const int y0 = static_cast<int>(std::floor(sy));
    const float fy = sy - static_cast<float>(y0);
    for (int x = 0; x < out.width; ++x) {
      const float sx = (static_cast<float>(x) + 0.5f) * scaleX - 0.5f;
      const int x0 = static_cast<int>(std::floor(sx));
      const float fx = sx - static_cast<float>(x0);
      const uint32_t p00 = at(x0, y0), p10 = at(x0 + 1, y0), p01 = at(x0, y0 + 1), p11 = at(x0 + 1, y0 + 1);
      // The top byte is fixed at full alpha; the loop blends only the three lower bytes, at shifts
      // 0, 8 and 16.
      uint32_t pixel = 0xFF000000u;
      for (int shift = 0; shift < 24; shift += 8) {
        const float top =
            static_cast<float>(Channel(p00, shift)) * (1 - fx) + static_cast<float>(Channel(p10, shift)) * fx;
        const float bottom =
            static_cast<float>(Channel(p01, shift)) * (1 - fx) + static_cast<float>(Channel(p11, shift)) * fx;
        const auto value = static_cast<uint32_t>(std::lround(top * (1 - fy) + bottom * fy));
        pixel |= std::min(value, 255u) << shift;
      }
      out.pixels[static_cast<size_t>(y) * static_cast<size_t>(out.width) + static_cast<size_t>(x)] = pixel;
    }
  }
  return out;
}

void ScreenshotCapture::Update() {
  if (!enableKeyboardShortcut || !engine::Keyboard::WentDown(screenshotKey)) return;
  // Modifiers matter only when required; with both flags set, both keys must be held.
  if (requireLeftControl && !engine::Keyboard::LeftControlHeld()) return;
  if (requireLeftShift && !engine::Keyboard::LeftShiftHeld()) return;
  TakeScreenshot();
}

void ScreenshotCapture::TakeScreenshot() {
  // The settings of the moment of the request, whatever happens to the component before the frame is drawn.
  const std::filesystem::path path = OutputPath();
  const bool custom = useCustomSize;
  const int customWidth = width, customHeight = height;
  const int multiplier = std::max(1, superSize);
  // The lambda copies these locals. Naming a member inside it would capture this instead and read
  // the component when the frame arrives.
  engine::render::Graphics::RequestCapture([=](const engine::render::Bitmap& frame) {
    if (frame.Empty()) {
      engine::Log::Error("Screenshot failed: no frame was drawn");
      return;
    }
    // At multiplier 1 each sample falls exactly on its source pixel, so colours stay unchanged and
    // only alpha is forced opaque.
    const engine::render::Bitmap image =
        custom ? Stretch(frame, customWidth, customHeight)
               : Stretch(frame, frame.width * multiplier, frame.height * multiplier);
    engine::render::Rasterizer* writer = engine::render::Graphics::GetRasterizer();
    // This text is logged when there is no rasterizer; otherwise SavePng receives the string to
    // report its own error.
    std::string error = "no image writer";
    std::error_code ignored;
    // A failure here is not reported by itself; the save that follows decides the outcome.
    std::filesystem::create_directories(path.parent_path(), ignored);
    if (!writer || !writer->SavePng(image, path, error)) {
      engine::Log::Error("Screenshot failed: " + error);
      return;
    }
    engine::Log::Info("Screenshot saved at: " + path.string());
  });
}

}  // namespace Korvex::SDK
