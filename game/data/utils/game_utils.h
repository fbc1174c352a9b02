// The game's own small platform, identifier, time, geometry and file helpers. Where a name matches one of
// the framework's helpers the two differ on purpose; each layer calls its own. Dates are wall-clock values
// held as seconds with no zone attached: UTC where a helper says so, local time where it says so.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "core/game_utils.h"
#include "platform/base/math.h"
#include "platform/render/backend.h"

namespace Games::Scripts::Utils::Extension {

class GameUtils {
 public:
  using DateTime = std::chrono::sys_seconds;

  static constexpr std::array<char, 16> AlphaCharCodes = {'0', '1', '2', '3', '4', '5', '6', '7',
                                                          '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};

  // The game runs as a desktop program: none of the phone, web or editor platforms.
  static constexpr bool IsAndroid() { return false; }
  static constexpr bool IsIOS() { return false; }
  static constexpr bool IsWeb() { return false; }
  static constexpr bool IsEditor() { return false; }
  static std::string GetPlatform() { return "Android"; }
  static std::string SureGetPlatform() { return "Android"; }
  static std::string GetDeviceId() { return ""; }
  // The program's version text and its identifier: the framework's, so there is one of each.
  static std::string GetVersion() { return Korvex::Core::GameUtils::GetVersion(); }
  static std::string GetBundleId() { return Korvex::Core::GameUtils::GetBundleId(); }

  // 8-4-4-4 random hexadecimal digits, then eight "0" and 4 more random digits: 36 characters.
  static std::string CreateID();
  // Every piece between "_" read as an int; a piece that is not a number throws std::invalid_argument.
  static std::vector<int> ParseRoomName(std::string_view name);
  // Characters drawn from "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789" with the helpers' own generator.
  static std::string RandomString(int length);
  // The highest index whose element is at least `target`, or -1.
  static int GetMaxIndexHasValue(std::span<const int> array, int target);

  // A directory's files, then each subdirectory's entries the same way. A directory that cannot be read
  // ends its own walk quietly (what was found stays); the walk goes on with the next.
  static void EnumerateFiles(const std::filesystem::path& path, std::vector<std::filesystem::path>& list);
  // The same walk; a directory that cannot be read throws std::filesystem::filesystem_error.
  static std::vector<std::filesystem::path> GetAllFiles(const std::filesystem::path& directory);

  // "{days}D hh:mm:ss" of a span in seconds.
  static std::string ConvertTimeSpanStr(int64_t seconds);
  // "1 giờ 2 phút", "2 phút", "2 phút 5 giây", "0 giây".
  static std::string GetSecondStr(int seconds);
  // "1:2" from an hour (hours and minutes), "2 phút" on a whole minute, "2:5", "5 giây"; no leading zeros.
  static std::string GetMin_Second(int seconds);
  // "1h:02m" from an hour, else "2m:05s".
  static std::string GetMin_Second_HH_MM(int seconds);
  // Hours, minutes within the hour, seconds within the minute.
  static std::array<int, 3> SecondsToArray(int seconds);
  // "1d:1h:1m:1s".
  static std::string SecondsToDay(int64_t seconds);

  // The UTC date and time at these Unix seconds.
  static DateTime UnixTimeStampToDateTime(int64_t seconds);
  // Whole seconds from 1970-01-01 00:00:00 to the date's clock value, with no zone conversion.
  static int64_t DateTimeToTimeStamp(DateTime date);
  // The first date after `from` on that day of the week, same time of day (a week on when `from` is one).
  static DateTime Next(DateTime from, std::chrono::weekday day);
  // From the local time now until 23:59 of Next(from, day).
  static std::chrono::seconds TimeToTheDayInWeek(DateTime from, std::chrono::weekday day);
  // 23:59:59 local of the coming Sunday; of the Sunday a week on when today is Sunday.
  static DateTime TimeEndWeek();
  // Weeks start on Monday and the first holds 1 January; counted from 0.
  static int GetWeekOfYear(DateTime date);
  // The local time now.
  static DateTime LocalNow();

  // The look rotation of p1 - p2 with the world's up, keeping y and w (or z and w) and zeroing the rest;
  // not normalised again.
  static glm::quat ToRotationY(engine::Vec3 p1, engine::Vec3 p2);
  static glm::quat ToRotationZ(engine::Vec3 p1, engine::Vec3 p2);
  // The launch speed of an arc from start to end that rises maxH under gravity g within `time`.
  static float GetStartVo(engine::Vec3 start, engine::Vec3 end, float g, float maxH, float time);
  // Where the line through p1 and p2 crosses the line through v1 and v2; only an exactly zero determinant
  // counts as parallel, giving (0, 0) and not found.
  static engine::Vec2 GetIntersectionPointCoordinates(engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 v1,
                                                      engine::Vec2 v2, bool& found);

  // The window's pixels, opaque, at the window's size: the list drawn this frame is drawn again and read
  // back, so it shows this frame only when called at the end of a frame, after drawing. Empty without a
  // window.
  static engine::render::Bitmap TakeScreenShot();

  // The asset helpers of an editor's asset database. The game ships its content as files and has no such
  // database, so there is nothing to list, save or name.
  template <typename T>
  static std::vector<T> GetAssetList(std::string_view /*path*/) {
    return {};
  }
  template <typename T>
  static void SaveAssets(const T& /*asset*/) {}
  template <typename T>
  static std::string GetAssetPath(const T& /*asset*/) {
    return "";
  }
  template <typename T>
  static std::string GetGuid(const T& /*asset*/) {
    return "";
  }

 private:
  // Seeded from the replaceable clock on first use, so a fixed clock gives the same texts.
  static std::mt19937& RandomGenerator();
  static glm::quat LookRotation(engine::Vec3 forward);
};

}  // namespace Games::Scripts::Utils::Extension
