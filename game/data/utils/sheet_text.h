// Reading the tab-separated text of an authoring sheet (lines, cells, percent weights) and the level
// tables it becomes, for the forge levels and the pet summon levels.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/numbers.h"
#include "platform/text/ascii_text.h"
#include "platform/text/number_parse.h"

namespace Games::SheetText {

// The text without white space at either end.
using engine::AsciiText::Trim;

// Every cell between separators, empty ones included.
inline std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> cells;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    cells.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return cells;
    start = end + 1;
  }
}

// The non-empty lines, whatever the line ends.
inline std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '\r' || text[i] == '\n') {
      if (i > start) lines.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return lines;
}

// The lines of a sheet of levels: a title, a header row and at least one data row; else false with the
// reason in `error`.
inline bool LevelSheetLines(std::string_view text, std::vector<std::string_view>& lines, std::string& error) {
  lines.clear();
  if (Trim(text).empty()) {
    error = "Text is empty.";
    return false;
  }
  lines = Lines(text);
  if (lines.size() < 3) {
    error = "Expected header + rarity row + at least 1 data row.";
    return false;
  }
  return true;
}

// A weight cell in hundredths of a percent: "12,5 %" gives 1250; blank or unreadable gives 0.
inline int ParsePercent(std::string_view cell) {
  std::string text;
  for (char c : Trim(cell)) {
    if (c == '%' || c == ' ') continue;
    text += c == ',' ? '.' : c;
  }
  if (text.empty()) return 0;
  const std::optional<double> value = engine::ParseNumber<double>(text);
  return value ? engine::RoundToInt(*value * 100) : 0;
}

// Level tables keep their first row for every level below it and their last for every level past it.
template <typename Row>
int LastRowIndex(const std::vector<Row>& rows) {
  return rows.empty() ? 0 : static_cast<int>(rows.size()) - 1;
}
template <typename Row>
const Row* RowAtLevel(const std::vector<Row>& rows, int level) {
  if (rows.empty()) return nullptr;
  return &rows[static_cast<size_t>(std::clamp(level, 0, LastRowIndex(rows)))];
}

}  // namespace Games::SheetText
