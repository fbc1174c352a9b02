#include "core/string_utils.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "platform/base/numbers.h"
#include "platform/text/ascii_text.h"
#include "platform/text/number_format.h"
#include "platform/text/number_parse.h"
#include "platform/text/regex.h"
#include "platform/text/text_format.h"
#include "platform/text/utf8.h"

namespace Korvex::Core {

namespace {
const engine::Regex& UsernameRegex() {
  static const engine::Regex r(
      "^[a-z0-9_ "
      "A-"
      "ZàÀảẢãÃáÁạẠăĂằẰẳẲẵẴắẮặẶâÂầẦẩẨẫẪấẤậẬđĐèÈẻẺẽẼéÉẹẸêÊềỀểỂễỄếẾệỆìÌỉỈĩĨíÍịỊòÒỏỎõÕóÓọỌôÔồỒổỔỗỖốỐộỘơƠờỜởỞỡỠớỚợ"
      "ỢùÙủỦũŨúÚụỤưƯừỪửỬữỮứỨựỰỳỲỷỶỹỸýÝỵỴ]+$");
  return r;
}
const engine::Regex& SpaceTrimRegex() {
  static const engine::Regex r(R"(^\s|\s$)");
  return r;
}
const engine::Regex& DigitRegex() {
  static const engine::Regex r(R"(\d+)");
  return r;
}
constexpr std::array<std::string_view, 3> kDisallowedNames{"admin", "moderator", "mod"};

}  // namespace

std::string StringUtils::FormatMoney(int64_t value, int64_t max) {
  if (value < max) return engine::NumberFormat::Format(value, "N0", engine::NumberCulture::German());
  return FormatMoneyK(static_cast<double>(value));
}

std::string StringUtils::FormatMoney(float value, int64_t max) {
  if (static_cast<double>(value) < static_cast<double>(max))
    return engine::NumberFormat::Format(value, "N0", engine::NumberCulture::German());
  return FormatMoneyK(value);
}

std::string StringUtils::FormatMoneyK(double value) {
  if (value >= 1e9) return engine::Format("{0:F2}B", value / 1e9);
  if (value >= 1e6) return engine::Format("{0:F2}M", value / 1e6);
  if (value >= 1e3) return engine::Format("{0:F2}K", value / 1e3);
  return engine::NumberFormat::RoundTrip(value);
}

std::string StringUtils::FormatTimeOffline(double seconds) {
  if (seconds < 60) return engine::Format("{0} giây trước", engine::TruncateToInt<int64_t>(seconds));
  if (seconds < 3600) return engine::Format("{0} phút trước", engine::TruncateToInt<int64_t>(seconds / 60));
  if (seconds < 86400) return engine::Format("{0} giờ trước", engine::TruncateToInt<int64_t>(seconds / 3600));
  return engine::Format("{0} ngày trước", engine::TruncateToInt<int64_t>(seconds / 86400));
}

std::string StringUtils::ConvertSecondsToMinutesAndSeconds(int64_t seconds) {
  return engine::Format("{0:D2}:{1:D2}", seconds / 60, seconds % 60);
}

std::string StringUtils::ConvertSecondsToTimeFormat(int64_t seconds) {
  return engine::Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

std::string StringUtils::CheckAvailableUserName(std::string_view name) {
  size_t length = engine::Utf8::Length(name);
  if (length < 5) return "Tên đăng ký phải có ít nhất 5 ký tự";
  if (length > 20) return "Tên đăng ký không nhiều hơn 20 ký tự";
  if (SpaceTrimRegex().IsMatch(name)) return "Tên không được chứa khoảng trống ở đầu hoặc cuối";
  if (!UsernameRegex().IsMatch(name)) return "Tên không được chứa ký tự đặc biệt";
  std::string lower = engine::AsciiText::Lower(name);
  for (std::string_view word : kDisallowedNames)
    if (lower.find(word) != std::string::npos) return "Tên đăng ký sử dụng từ ngữ không hợp lệ";
  return "";
}

std::string StringUtils::ToBold(std::string_view text) { return "<b>" + std::string(text) + "</b>"; }

std::string StringUtils::ToColor(std::string_view text, std::string_view color) {
  return "<color=" + std::string(color) + ">" + std::string(text) + "</color>";
}

std::string StringUtils::ToColor(std::string_view text, engine::Color color) {
  auto byte = [](float channel) { return engine::RoundToInt(std::clamp(channel, 0.0f, 1.0f) * 255.0f); };
  return ToColor(text, fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b),
                                   byte(color.a)));
}

std::string StringUtils::ProcessStringLine(std::string_view text, int maxLength) {
  if (text.empty()) return "";
  std::string out;
  int64_t line = 0;
  size_t start = 0;
  for (;;) {
    size_t space = text.find(' ', start);
    std::string_view piece = text.substr(start, space == std::string_view::npos ? space : space - start);
    int64_t length = static_cast<int64_t>(engine::Utf8::Length(piece));
    if (line + length > maxLength) {
      out += "<br>";
      line = 0;
    } else if (line > 0) {
      out += ' ';
      ++line;
    }
    out += piece;
    line += length;
    if (space == std::string_view::npos) break;
    start = space + 1;
  }
  return out;
}

std::string StringUtils::CutNumberFromString(std::string_view text, std::string_view color) {
  return DigitRegex().Replace(text, [&](const engine::RegexMatch& m) {
    std::optional<int64_t> number = engine::ParseNumber<int64_t>(m.Value());
    if (!number) return std::string(m.Value());
    return ToColor(FormatMoney(*number, 10000), color);
  });
}

}  // namespace Korvex::Core
