// Platform tests, the device and install identity, random texts, and a few small computations.
#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include <glm/gtc/quaternion.hpp>

#include "platform/base/math.h"
#include "platform/render/backend.h"

namespace Korvex::Core {

class GameUtils {
 public:
  // The game runs as a desktop program: none of the phone, web or editor builds.
  static constexpr bool IsAndroid() { return false; }
  static constexpr bool IsIOS() { return false; }
  static constexpr bool IsWeb() { return false; }
  static constexpr bool IsEditor() { return false; }
  static std::string GetPlatform() { return "Android"; }
  static constexpr std::string_view Version = "1.0.0";
  static constexpr std::string_view BundleId = "com.brickandbone.game";
  static std::string GetVersion() { return std::string(Version); }
  static std::string GetBundleId() { return std::string(BundleId); }

  // Made once with CreateID and kept in the store under "dv".
  static std::string GetDeviceId();
  // A random identifier in the 8-4-4-4-12 upper-case hexadecimal form (version 4).
  static std::string CreateID();
  // Characters drawn from "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789".
  static std::string RandomString(int length);
  // The highest index whose element is at least `target`, or -1.
  template <typename T>
  static int GetMaxIndexHasValue(std::span<const T> values, T target) {
    for (size_t i = values.size(); i-- > 0;)
      if (values[i] >= target) return static_cast<int>(i);
    return -1;
  }
  // |a - b| below a millionth of the larger magnitude, or below eight of the smallest positive floats.
  static bool Approximately(float a, float b);
  // Where the line through p1 and p2 crosses the line through v1 and v2; (0, 0) and not found when they
  // are parallel.
  static engine::Vec2 GetIntersectionPointCoordinates(engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 v1,
                                                      engine::Vec2 v2, bool& found);
  // "{days}D hh:mm:ss".
  static std::string ConvertTimeSpanStr(int64_t seconds);
  // "{h} giờ {m} phút", "{m} phút {s} giây" or "{s} giây".
  static std::string GetSecondStr(int64_t seconds);

  // The local wall-clock date and time of a Unix instant.
  static std::chrono::local_seconds UnixTimeStampToDateTime(int64_t seconds);
  // The Unix seconds of a date: a UTC date as it stands, a local one read through the local time zone.
  static int64_t DateTimeToTimeStamp(std::chrono::sys_seconds utcDate);
  static int64_t DateTimeToTimeStamp(std::chrono::local_seconds localDate);
  // Weeks begin on Monday and the first is the one that holds 1 January; counted from 0.
  static int GetWeekOfYear(std::chrono::year_month_day date);
  // A turn about the vertical (y) axis only, whose forward (+z) points along from - to; the identity when
  // the two points coincide.
  static glm::quat ToRotationY(engine::Vec3 from, engine::Vec3 to);
  // The screen's pixels as last drawn, opaque, at the screen's size; black where nothing can be read (no
  // window).
  static engine::render::Bitmap TakeScreenShot();
};

}  // namespace Korvex::Core
