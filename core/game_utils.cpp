/*
 * Helpers that keep no state of their own: the device identifier lives in LocalStorageUtils, while
 * random numbers and screen pixels come from the engine. Two of them build on others: GetDeviceId
 * falls back on CreateID, and the line intersection uses Approximately as its test for parallel
 * lines. The conversions between instants and local dates go through the C library, so they follow
 * the process's time zone.
 */
#include "core/game_utils.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>
#include <numbers>
#include <string_view>

#include <fmt/format.h>

#include "core/local_storage_utils.h"
#include "platform/base/random.h"
#include "platform/render/graphics.h"
#include "platform/text/text_format.h"

namespace Korvex::Core {

std::string GameUtils::GetDeviceId() {
  std::string id = LocalStorageUtils::GetDeviceID();
  if (id.empty()) {
    id = CreateID();
    LocalStorageUtils::SetDeviceID(id);
  }
  return id;
}

std::string GameUtils::CreateID() {
  uint32_t w[4];
  for (uint32_t& word : w) word = engine::Random::NextUInt();
  // Sets the first digit of the third group to 4; the next line makes the top two bits of w[2] 10,
  // so the fourth group starts with 8, 9, A or B.
  w[1] = (w[1] & 0xFFFF0FFFu) | 0x00004000u;  // version 4
  w[2] = (w[2] & 0x3FFFFFFFu) | 0x80000000u;  // the standard variant
  return fmt::format("{:08X}-{:04X}-{:04X}-{:04X}-{:04X}{:08X}", w[0], w[1] >> 16, w[1] & 0xFFFFu, w[2] >> 16,
                     w[2] & 0xFFFFu, w[3]);
}

std::string GameUtils::RandomString(int length) {
  static constexpr std::string_view kChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string out;
  for (int i = 0; i < length; ++i) out += kChars[engine::Random::Range(0, static_cast<int>(kChars.size()))];
  return out;
}

bool GameUtils::Approximately(float a, float b) {
  return std::fabs(b - a) <
         std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8);
}

engine::Vec2 GameUtils::GetIntersectionPointCoordinates(engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 v1,
                                                        engine::Vec2 v2, bool& found) {
  // d is the cross product of the two directions, zero for parallel lines. For (0,0)-(2,2) and
  // (0,2)-(2,0) it is 2*2 - (-2)*2 = 8, mu is 4 / 8 = 0.5 and the point is (1, 1).
  float d = (v2.x - v1.x) * (p2.y - p1.y) - (v2.y - v1.y) * (p2.x - p1.x);
  if (Approximately(d, 0)) {
    found = false;
    return {0, 0};
  }
  found = true;
  // mu is not limited to 0..1, so the point may lie outside both segments.
  float mu = ((p1.x - v1.x) * (p2.y - p1.y) - (p1.y - v1.y) * (p2.x - p1.x)) / d;
  return v1 + (v2 - v1) * mu;
}

std::string GameUtils::ConvertTimeSpanStr(int64_t seconds) {
  // 93784 gives "1D 02:03:04"; the days are neither padded nor capped.
  return engine::Format("{0}D {1:D2}:{2:D2}:{3:D2}", seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60,
                        seconds % 60);
}

std::string GameUtils::GetSecondStr(int64_t seconds) {
  // Only the two largest units are shown: 3725 gives 1 hour and 2 minutes, and its 5 seconds are
  // dropped.
  if (seconds >= 3600) return engine::Format("{0} giờ {1} phút", seconds / 3600, seconds / 60 % 60);
  if (seconds >= 60) return engine::Format("{0} phút {1} giây", seconds / 60, seconds % 60);
  return engine::Format("{0} giây", seconds);
}

std::chrono::local_seconds GameUtils::UnixTimeStampToDateTime(int64_t seconds) {
  const time_t instant = static_cast<time_t>(seconds);
  tm local{};
  localtime_r(&instant, &local);
  // tm_gmtoff is the offset in force at that instant, summer time included; with 25200, instant 0
  // becomes 07:00.
  return std::chrono::local_seconds(std::chrono::seconds(seconds + local.tm_gmtoff));
}

int64_t GameUtils::DateTimeToTimeStamp(std::chrono::sys_seconds utcDate) {
  return utcDate.time_since_epoch().count();
}

int64_t GameUtils::DateTimeToTimeStamp(std::chrono::local_seconds localDate) {
  using namespace std::chrono;
  // Rounds toward the earlier day, so the time of day stays non-negative for dates before 1970
  // too.
  const local_days day = floor<days>(localDate);
  const year_month_day ymd(day);
  const hh_mm_ss clock(localDate - day);
  tm local{};
  local.tm_year = static_cast<int>(ymd.year()) - 1900;
  local.tm_mon = static_cast<int>(static_cast<unsigned>(ymd.month())) - 1;
  local.tm_mday = static_cast<int>(static_cast<unsigned>(ymd.day()));
  local.tm_hour = static_cast<int>(clock.hours().count());
  local.tm_min = static_cast<int>(clock.minutes().count());
  local.tm_sec = static_cast<int>(clock.seconds().count());
  local.tm_isdst = -1;  // the zone's own rule for that date
  return static_cast<int64_t>(mktime(&local));
}

int GameUtils::GetWeekOfYear(std::chrono::year_month_day date) {
  using namespace std::chrono;
  const sys_days day(date);
  const sys_days newYear(date.year() / January / 1);
  const int mondayIndex = static_cast<int>(weekday(newYear).iso_encoding()) - 1;  // Monday 0 ... Sunday 6
  // Adding the weekday of 1 January moves the steps of the count to Mondays. In 2023 that day was
  // a Sunday (6), so 1 January gives 6 / 7 = 0 and 2 January 7 / 7 = 1.
  return (static_cast<int>((day - newYear).count()) + mondayIndex) / 7;
}

glm::quat GameUtils::ToRotationY(engine::Vec3 from, engine::Vec3 to) {
  const engine::Vec3 d = from - to;
  if (glm::dot(d, d) < 1e-10f) return glm::quat(1, 0, 0, 0);
  // Height plays no part in the angle: d = (1, 0, 0) gives 90 degrees, which turns +z onto +x.
  float yaw = std::atan2(d.x, d.z) * 180.0f / std::numbers::pi_v<float>;
  if (yaw < 0) yaw += 360;
  return glm::angleAxis(glm::radians(yaw), engine::Vec3(0, 1, 0));
}

engine::render::Bitmap GameUtils::TakeScreenShot() {
  engine::render::Bitmap shot;
  shot.width = engine::render::Graphics::ScreenWidth();
  shot.height = engine::render::Graphics::ScreenHeight();
  // Filled with opaque black first, so pixels the frame does not cover keep a defined value.
  shot.pixels.assign(static_cast<size_t>(std::max(0, shot.width)) * std::max(0, shot.height), 0xFF000000u);
  if (shot.Empty()) return shot;
  const engine::render::Bitmap screen = engine::render::Graphics::ReadFrame();
  // The frame may differ in size from the screen, so only the overlap is copied, each side indexed
  // by its own width.
  const int width = std::min(shot.width, screen.width);
  const int height = std::min(shot.height, screen.height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      shot.pixels[static_cast<size_t>(y) * shot.width + x] =
          screen.pixels[static_cast<size_t>(y) * screen.width + x] | 0xFF000000u;  // RGB, no alpha
  return shot;
}

}  // namespace Korvex::Core
