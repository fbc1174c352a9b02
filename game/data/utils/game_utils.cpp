/*
 * Holds helpers that depend only on their arguments, the file system, the window or the clock; the
 * one state kept between calls is the generator behind RandomString. LocalNow and the random seeds
 * read the replaceable clock, and TimeToTheDayInWeek and TimeEndWeek build on LocalNow, so a fixed
 * clock fixes them too. Local and UTC dates share one type, so callers must keep track of which
 * they hold. Both file listings run through Walk and differ in how they treat a read error.
 */
#include "game/data/utils/game_utils.h"

#include <time.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "platform/base/clock.h"
#include "platform/render/graphics.h"
#include "platform/text/text_format.h"

namespace Games::Scripts::Utils::Extension {

using namespace std::chrono;

namespace {
// Milliseconds wrapped at 2^32 before the cast, because converting a double too large for uint32_t
// is undefined.
uint32_t ClockSeed() {
  return static_cast<uint32_t>(std::fmod(engine::Clock::UnixSeconds() * 1000.0, 4294967296.0));
}

// Monday 0 to Sunday 6.
int MondayIndex(weekday day) { return static_cast<int>((day.c_encoding() + 6) % 7); }

void Walk(const std::filesystem::path& path, std::vector<std::filesystem::path>& list, bool quiet) {
  // Subdirectories wait here until the listing is done, so a directory's own files come before
  // anything deeper.
  std::vector<std::filesystem::path> directories;
  std::error_code error;
  std::filesystem::directory_iterator it(path, error), end;
  if (error && !quiet) throw std::filesystem::filesystem_error("cannot read directory", path, error);
  for (; !error && it != end; it.increment(error)) {
    if (it->is_directory(error))
      directories.push_back(it->path());
    else
      list.push_back(it->path());
  }
  if (error && !quiet) throw std::filesystem::filesystem_error("cannot read directory", path, error);
  for (const auto& directory : directories) Walk(directory, list, quiet);
}
}  // namespace

std::mt19937& GameUtils::RandomGenerator() {
  static std::mt19937 generator(ClockSeed());
  return generator;
}

std::string GameUtils::CreateID() {
  // A generator of its own, so making an identifier does not advance the sequence RandomString
  // draws from.
  std::mt19937 generator(ClockSeed());
  std::uniform_int_distribution<int> digit(0, 15);
  auto random = [&](int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += AlphaCharCodes[digit(generator)];
    return out;
  };
  return random(8) + "-" + random(4) + "-" + random(4) + "-" + random(4) + "-00000000" + random(4);
}

std::vector<int> GameUtils::ParseRoomName(std::string_view name) {
  std::vector<int> out;
  size_t start = 0;
  while (true) {
    const size_t cut = name.find('_', start);
    const std::string_view piece = name.substr(start, cut == std::string_view::npos ? cut : cut - start);
    int value = 0;
    auto [at, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // "3_12" gives 3 and 12. An empty piece throws as well, so "", "3_" and "3__12" are refused,
    // as is a number too large for int.
    if (error != std::errc() || at != piece.data() + piece.size() || piece.empty())
      throw std::invalid_argument("not a number: '" + std::string(piece) + "'");
    out.push_back(value);
    if (cut == std::string_view::npos) return out;
    start = cut + 1;
  }
}

std::string GameUtils::RandomString(int length) {
  static constexpr std::string_view kChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::uniform_int_distribution<size_t> pick(0, kChars.size() - 1);
  std::string out;
  for (int i = 0; i < length; ++i) out += kChars[pick(RandomGenerator())];
  return out;
}

int GameUtils::GetMaxIndexHasValue(std::span<const int> array, int target) {
  // Scans from the end and needs no sorted input: {5, 30, 10} with target 8 gives 2.
  for (size_t i = array.size(); i-- > 0;)
    if (array[i] >= target) return static_cast<int>(i);
  return -1;
}

void GameUtils::EnumerateFiles(const std::filesystem::path& path, std::vector<std::filesystem::path>& list) {
  Walk(path, list, true);
}

std::vector<std::filesystem::path> GameUtils::GetAllFiles(const std::filesystem::path& directory) {
  std::vector<std::filesystem::path> list;
  Walk(directory, list, false);
  return list;
}

std::string GameUtils::ConvertTimeSpanStr(int64_t seconds) {
  return engine::Format("{0}D {1:00}:{2:00}:{3:00}", seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60,
                        seconds % 60);
}

std::string GameUtils::GetSecondStr(int seconds) {
  // From an hour on the seconds are dropped: 3605 reads "1 giờ 0 phút".
  if (seconds >= 3600) return engine::Format("{0} giờ {1} phút", seconds / 3600, seconds / 60 % 60);
  if (seconds >= 60 && seconds % 60 == 0) return engine::Format("{0} phút", seconds / 60);
  if (seconds >= 60) return engine::Format("{0} phút {1} giây", seconds / 60, seconds % 60);
  return engine::Format("{0} giây", seconds);
}

std::string GameUtils::GetMin_Second(int seconds) {
  // The same "a:b" shape has two meanings: 3725 gives "1:2" in hours and minutes, 125 gives "2:5"
  // in minutes and seconds.
  if (seconds >= 3600) return engine::Format("{0}:{1}", seconds / 3600, seconds / 60 % 60);
  if (seconds < 60 || seconds % 60 == 0) return GetSecondStr(seconds);
  return engine::Format("{0}:{1}", seconds / 60, seconds % 60);
}

std::string GameUtils::GetMin_Second_HH_MM(int seconds) {
  if (seconds >= 3600) return engine::Format("{0}h:{1:D2}m", seconds / 3600, seconds / 60 % 60);
  return engine::Format("{0}m:{1:D2}s", seconds / 60, seconds % 60);
}

std::array<int, 3> GameUtils::SecondsToArray(int seconds) {
  return {seconds / 3600, seconds / 60 % 60, seconds % 60};
}

std::string GameUtils::SecondsToDay(int64_t seconds) {
  return engine::Format("{0}d:{1}h:{2}m:{3}s", seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60,
                        seconds % 60);
}

GameUtils::DateTime GameUtils::UnixTimeStampToDateTime(int64_t seconds) {
  return DateTime(std::chrono::seconds(seconds));
}

int64_t GameUtils::DateTimeToTimeStamp(DateTime date) { return date.time_since_epoch().count(); }

GameUtils::DateTime GameUtils::Next(DateTime from, weekday day) {
  // Adding 7 keeps the remainder from going negative: from Wednesday (2) to Monday (0) is (0 - 2 +
  // 7) % 7 = 5 days.
  int ahead = (MondayIndex(day) - MondayIndex(weekday(floor<days>(from))) + 7) % 7;
  if (ahead == 0) ahead = 7;
  return from + days(ahead);
}

std::chrono::seconds GameUtils::TimeToTheDayInWeek(DateTime from, weekday day) {
  const DateTime target = floor<days>(Next(from, day)) + hours(23) + minutes(59);
  // `from` only picks the target day; the span runs from the present, so it is negative once that
  // day's 23:59 has passed.
  return target - LocalNow();
}

GameUtils::DateTime GameUtils::TimeEndWeek() {
  const sys_days today = floor<days>(LocalNow());
  // One second before the Monday that follows. Saturday is 6, so 2 days are added; Sunday is 0, so
  // 8 are.
  return today + days(8 - static_cast<int>(weekday(today).c_encoding())) - std::chrono::seconds(1);
}

int GameUtils::GetWeekOfYear(DateTime date) {
  const sys_days day = floor<days>(date);
  const year_month_day ymd(day);
  const sys_days newYear = sys_days(ymd.year() / January / 1);
  const int dayOfYear = static_cast<int>((day - newYear).count());
  // The weekday of 1 January pads the first week. If it is a Wednesday (2), Sunday the 5th gives
  // (4 + 2) / 7 = 0 and Monday the 6th gives (5 + 2) / 7 = 1.
  return (dayOfYear + MondayIndex(weekday(newYear))) / 7;
}

GameUtils::DateTime GameUtils::LocalNow() {
  const double unix = engine::Clock::UnixSeconds();
  const time_t whole = static_cast<time_t>(std::floor(unix));
  tm local{};
  localtime_r(&whole, &local);
  // The zone's offset at that moment is added to the count, so the date reads as local wall-clock
  // time: 01:00 UTC becomes 08:00 at an offset of seven hours.
  return DateTime(std::chrono::seconds(static_cast<int64_t>(whole) + local.tm_gmtoff));
}

glm::quat GameUtils::LookRotation(engine::Vec3 forward) {
  // A zero vector has no direction and cannot be normalised, so equal points give the identity
  // rotation.
  if (glm::dot(forward, forward) == 0.0f) return glm::quat(1, 0, 0, 0);
  return glm::quatLookAtLH(glm::normalize(forward), engine::Vec3(0, 1, 0));
}

glm::quat GameUtils::ToRotationY(engine::Vec3 p1, engine::Vec3 p2) {
  glm::quat q = LookRotation(p1 - p2);
  q.x = 0;
  q.z = 0;
  return q;
}

glm::quat GameUtils::ToRotationZ(engine::Vec3 p1, engine::Vec3 p2) {
  glm::quat q = LookRotation(p1 - p2);
  q.x = 0;
  q.y = 0;
  return q;
}

engine::render::Bitmap GameUtils::TakeScreenShot() { return engine::render::Graphics::ReadFrame(); }

float GameUtils::GetStartVo(engine::Vec3 start, engine::Vec3 end, float g, float maxH, float time) {
  const float vx = glm::distance(start, end) / time;
  const float h = time / 2;
  // Solves vy * h - g * h * h / 2 = maxH, the height at half time, with g given as a positive
  // number. For g 10, maxH 5 and time 2, h is 1 and vy is 10. `time` must be above 0, since both
  // speeds divide by it.
  const float vy = (0.5f * g * h * h + maxH) / h;
  return std::sqrt(vx * vx + vy * vy);
}

engine::Vec2 GameUtils::GetIntersectionPointCoordinates(engine::Vec2 p1, engine::Vec2 p2, engine::Vec2 v1,
                                                        engine::Vec2 v2, bool& found) {
  const float d = (v2.x - v1.x) * (p2.y - p1.y) - (v2.y - v1.y) * (p2.x - p1.x);
  if (d == 0.0f) {
    found = false;
    return {0, 0};
  }
  found = true;
  // `mu` is the position along v1 to v2 and is not limited to 0 to 1, so the crossing may lie
  // outside both segments. For (0, 0)-(2, 2) and (0, 2)-(2, 0), d is 8 and mu 0.5, giving (1, 1).
  const float mu = ((p1.x - v1.x) * (p2.y - p1.y) - (p1.y - v1.y) * (p2.x - p1.x)) / d;
  return v1 + (v2 - v1) * mu;
}

}  // namespace Games::Scripts::Utils::Extension
