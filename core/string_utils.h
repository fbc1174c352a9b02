// The framework's number, money, time and rich-text texts, word wrapping and the nickname check. Numbers
// ignore the process locale and round halves away from zero; the German grouping ("1.234.567") is asked
// for where a text uses it.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/math.h"

namespace Korvex::Core {

class StringUtils {
 public:
  static constexpr int64_t kDefaultMoneyMax = 1'000'000'000;

  // Below `max` the whole number with "." between thousands, otherwise the short form of FormatMoneyK.
  static std::string FormatMoney(int64_t value, int64_t max = kDefaultMoneyMax);
  template <std::integral Int>
    requires(!std::same_as<Int, int64_t> && !std::same_as<Int, bool>)
  static std::string FormatMoney(Int value, int64_t max = kDefaultMoneyMax) {
    return FormatMoney(static_cast<int64_t>(value), max);
  }
  static std::string FormatMoney(float value, int64_t max = kDefaultMoneyMax);
  // "1.25B", "3.40M", "12.50K", or below a thousand the shortest text of the value.
  static std::string FormatMoneyK(double value);

  // "{n} giây trước", "{n} phút trước", "{n} giờ trước" or "{n} ngày trước" in whole units.
  static std::string FormatTimeOffline(double seconds);
  // "mm:ss" with the minutes not capped at 59.
  static std::string ConvertSecondsToMinutesAndSeconds(int64_t seconds);
  static std::string ConvertSecondsToTimeFormat(int64_t seconds);

  // The empty text when the nickname is acceptable, else the message that says why not.
  static std::string CheckAvailableUserName(std::string_view name);

  static std::string ToBold(std::string_view text);
  static std::string ToColor(std::string_view text, std::string_view color);
  // The colour as "#RRGGBBAA".
  static std::string ToColor(std::string_view text, engine::Color color);
  // Re-wraps the words (split at single spaces) with "<br>" so that a line stays within `maxLength`
  // characters where the words allow.
  static std::string ProcessStringLine(std::string_view text, int maxLength);
  // Every run of digits becomes a coloured money text; a run too long for a 64-bit integer is left as it is.
  static std::string CutNumberFromString(std::string_view text, std::string_view color);
};

}  // namespace Korvex::Core
