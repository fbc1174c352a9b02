#include "core/game_utils.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include <fmt/format.h>

#include "core/local_storage_utils.h"
#include "platform/base/random.h"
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
  float d = (v2.x - v1.x) * (p2.y - p1.y) - (v2.y - v1.y) * (p2.x - p1.x);
  if (Approximately(d, 0)) {
    found = false;
    return {0, 0};
  }
  found = true;
  float mu = ((p1.x - v1.x) * (p2.y - p1.y) - (p1.y - v1.y) * (p2.x - p1.x)) / d;
  return v1 + (v2 - v1) * mu;
}

std::string GameUtils::ConvertTimeSpanStr(int64_t seconds) {
  return engine::Format("{0}D {1:D2}:{2:D2}:{3:D2}", seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60,
                        seconds % 60);
}

std::string GameUtils::GetSecondStr(int64_t seconds) {
  if (seconds >= 3600) return engine::Format("{0} giờ {1} phút", seconds / 3600, seconds / 60 % 60);
  if (seconds >= 60) return engine::Format("{0} phút {1} giây", seconds / 60, seconds % 60);
  return engine::Format("{0} giây", seconds);
}

}  // namespace Korvex::Core
