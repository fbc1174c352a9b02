/*
 * Expands a composite pattern in one pass from left to right: plain bytes are copied, doubled
 * braces become single ones, and each item is replaced by its argument. FormatArgs parses the
 * index and hands the rest of the item, uninterpreted, to FormatArg::AppendTo, which picks the
 * NumberFormat call by the stored kind. An error throws, so no partial text is returned.
 */
#include "platform/text/text_format.h"

#include <fmt/format.h>

namespace engine {

// kind_ tells which union member was set, and only that one may be read.
void FormatArg::AppendTo(std::string& out, std::string_view format) const {
  switch (kind_) {
    case Kind::Signed: NumberFormat::AppendTo(out, signed_, format); break;
    case Kind::Unsigned: NumberFormat::AppendTo(out, unsigned_, format); break;
    case Kind::Float: NumberFormat::AppendTo(out, float_, format); break;
    case Kind::Double: NumberFormat::AppendTo(out, double_, format); break;
    case Kind::Text: out += text_; break;
  }
}

std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(pattern.size() + 8 * args.size());
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '}') {
      if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
        out.push_back('}');
        ++i;
        continue;
      }
      throw FormatError(fmt::format("pattern \"{}\": '}}' without '{{' at {}", pattern, i));
    }
    if (c != '{') {
      out.push_back(c);
      continue;
    }
    if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
      out.push_back('{');
      ++i;
      continue;
    }
    // The first '}' ends the item, so a format cannot contain one. "{0:D2}" gives the item "0:D2",
    // with index "0" and format "D2".
    const size_t close = pattern.find('}', i);
    if (close == std::string_view::npos) {
      throw FormatError(fmt::format("pattern \"{}\": unclosed '{{' at {}", pattern, i));
    }
    const std::string_view item = pattern.substr(i + 1, close - i - 1);
    const size_t colon = item.find(':');
    const std::string_view index = item.substr(0, colon);
    size_t n = 0;
    // At most six digits keeps n below 1000000, so the sum below cannot overflow.
    if (index.empty() || index.size() > 6) {
      throw FormatError(fmt::format("pattern \"{}\": bad item \"{{{}}}\"", pattern, item));
    }
    for (char digit : index) {
      if (digit < '0' || digit > '9') {
        throw FormatError(fmt::format("pattern \"{}\": bad item \"{{{}}}\"", pattern, item));
      }
      n = n * 10 + static_cast<size_t>(digit - '0');
    }
    if (n >= args.size()) {
      throw FormatError(fmt::format("pattern \"{}\": no argument {} (of {})", pattern, n, args.size()));
    }
    args[n].AppendTo(out, colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1));
    i = close;
  }
  return out;
}

}  // namespace engine
