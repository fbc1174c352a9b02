/*
 * Turns the sheet's text into weight rows in one pass: the header decides which columns hold
 * weights and which hold level ranges, then each data line is read through those two column lists.
 * Weights and ranges are paired by rarity, not by position, so a rarity without a range column
 * keeps the default levels of its weight. Reading stops at the first bad experience or range cell,
 * and `rows` then still holds the lines before it, so callers must check the result.
 */
#include "game/data/utils/forge_rarity_sheet.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <fmt/format.h>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include "game/data/utils/sheet_text.h"
#include "platform/text/ascii_text.h"

namespace Games::SheetText {

namespace {

using engine::AsciiText::Lower;

// The whole text must be one number that fits: "12a" fails, though `value` may then already hold
// 12. The plus sign is removed first because std::from_chars does not accept one.
template <typename Int>
bool ParseWhole(std::string_view text, Int& value) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

// "Tổng" in any case; the one letter outside ASCII is folded by hand.
bool IsTotalCell(std::string_view cell) {
  std::string lower = Lower(cell);
  // The capital and the small letter share their first two UTF-8 bytes, so changing the third is
  // enough to fold it.
  const size_t upperO = lower.find("\xE1\xBB\x94");  // U+1ED4, capital O with circumflex and hook
  if (upperO != std::string::npos) lower[upperO + 2] = '\x95';
  return lower == "t\xE1\xBB\x95ng";
}

// A member name in any case, its number, or "Artifact" for Arfifact.
std::optional<EquipRarityType> RarityByName(std::string_view text) {
  const std::string lower = Lower(Trim(text));
  if (lower.empty()) return std::nullopt;
  if (lower == "artifact") return EquipRarityType::Arfifact;
  std::optional<EquipRarityType> found;
  int number = 0;
  const bool isNumber = ParseWhole(lower, number);
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<EquipRarityType>>([&](auto e) {
    // mp_for_each cannot be left early, so this keeps the first match.
    if (found) return;
    if (Lower(e.name) == lower || (isNumber && static_cast<int>(e.value) == number)) found = e.value;
  });
  return found;
}

// A cell names a rarity by itself, after "Level Equipment ", or in its last word.
std::optional<EquipRarityType> RarityOfCell(std::string_view cell) {
  cell = Trim(cell);
  if (auto rarity = RarityByName(cell)) return rarity;
  constexpr std::string_view prefix = "level equipment ";
  if (cell.size() > prefix.size() && Lower(cell.substr(0, prefix.size())) == prefix)
    if (auto rarity = RarityByName(cell.substr(prefix.size()))) return rarity;
  // The last word may also be a number, so a heading that ends in a rarity's number counts as that
  // rarity.
  const size_t space = cell.rfind(' ');
  if (space != std::string_view::npos) return RarityByName(cell.substr(space + 1));
  return std::nullopt;
}

// Shown levels (1 to 100) into logic levels (0 to 99).
bool ParseLevelRange(std::string_view cell, int& minLogic, int& maxLogic) {
  std::string text;
  for (char c : cell) {
    if (engine::AsciiText::IsSpace(c)) continue;
    text += c == 'X' ? 'x' : c;
  }
  int low = 0;
  int high = 0;
  if (text.empty()) {
    minLogic = 0;
    maxLogic = 99;
    return true;
  }
  const size_t dash = text.find('-');
  // White space is already gone here, so "1 - 10" reads as 1 and 10. Text with an "x" goes to the
  // digit runs below. This form keeps its order: "10-1" is refused at the end, while "10 1" is
  // sorted into 1 and 10.
  if (text.find('x') == std::string::npos && dash != std::string::npos && dash > 0 &&
      dash + 1 < text.size() && ParseWhole(std::string_view(text).substr(0, dash), low) &&
      ParseWhole(std::string_view(text).substr(dash + 1), high)) {
  } else {
    // The runs of digits come from the cell as written, so that "30 40" holds two numbers.
    std::vector<int> numbers;
    for (size_t i = 0; i < cell.size();) {
      if (!std::isdigit(static_cast<unsigned char>(cell[i]))) {
        ++i;
        continue;
      }
      size_t j = i;
      while (j < cell.size() && std::isdigit(static_cast<unsigned char>(cell[j]))) ++j;
      int number = 0;
      if (!ParseWhole(cell.substr(i, j - i), number)) return false;
      numbers.push_back(number);
      i = j;
    }
    // Two numbers are the two ends in either order: "1 <= x <= 30" gives 1 and 30.
    if (numbers.size() == 2) {
      low = std::min(numbers[0], numbers[1]);
      high = std::max(numbers[0], numbers[1]);
    } else if (numbers.size() == 1) {
      const int v = numbers[0];
      // The two-character signs are tested first, since "<=" also contains "<". "> 90" gives 91 to
      // 100, which becomes logic levels 90 to 99. A lone number without a sign is refused.
      if (text.find("<=") != std::string::npos) {
        low = 1, high = v;
      } else if (text.find(">=") != std::string::npos) {
        low = v, high = 100;
      } else if (text.find('<') != std::string::npos) {
        if (v - 1 < 1) return false;
        low = 1, high = v - 1;
      } else if (text.find('>') != std::string::npos) {
        if (v + 1 > 100) return false;
        low = v + 1, high = 100;
      } else if (text.find('=') != std::string::npos) {
        low = v, high = v;
      } else {
        return false;
      }
    } else {
      return false;
    }
  }
  if (high < low) return false;
  // Shifts shown levels to logic levels and cuts them to the table: "1-10" gives 0 to 9, "90-120"
  // gives 89 to 99.
  const int minClamped = std::clamp(low - 1, 0, 99);
  const int maxClamped = std::clamp(high - 1, 0, 99);
  if (maxClamped < minClamped) return false;
  minLogic = minClamped;
  maxLogic = maxClamped;
  return true;
}

}  // namespace

bool ParseForgeRaritySheet(std::string_view text, std::vector<ForgeEquipRarityWeight>& rows,
                           std::string& error) {
  rows.clear();
  error.clear();
  std::vector<std::string_view> lines;
  if (!LevelSheetLines(text, lines, error)) return false;

  // `index` is the cell's place in the header and in each data line alike, so skipped header cells
  // still count.
  struct Column {
    size_t index;
    EquipRarityType rarity;
  };
  std::vector<Column> weightColumns;
  std::vector<Column> rangeColumns;
  bool afterTotal = false;
  const std::vector<std::string_view> header = Split(lines[1], '\t');
  for (size_t i = 0; i < header.size(); ++i) {
    const std::string_view cell = Trim(header[i]);
    if (cell.empty()) continue;
    if (IsTotalCell(cell)) {
      afterTotal = true;
      continue;
    }
    // Headings that name no rarity are passed over without an error.
    if (const auto rarity = RarityOfCell(cell))
      (afterTotal ? rangeColumns : weightColumns).push_back({i, *rarity});
  }
  if (weightColumns.empty()) {
    error = "No rarity columns found in header row.";
    return false;
  }

  for (size_t line = 2; line < lines.size(); ++line) {
    const std::vector<std::string_view> cells = Split(lines[line], '\t');
    // A line with fewer than three cells adds no row, so it does not use up a forge level either.
    if (cells.size() < 3) continue;
    std::string expText;
    // Dots only group the thousands: "1.200" becomes 1200. A blank cell fails below.
    for (char c : Trim(cells[2]))
      if (c != '.') expText += c;
    ForgeEquipRarityWeight row;
    if (!ParseWhole(expText, row.LootExpLevelUp)) {
      // The number counts from 1 over the non-empty lines, title and header included.
      error = fmt::format("Invalid Exp Level Up at line {0}: '{1}'", line + 1, cells[2]);
      return false;
    }
    for (const Column& column : weightColumns) {
      RarityWeight weight;
      weight.RarityType = column.rarity;
      weight.Weight = column.index < cells.size() ? ParsePercent(cells[column.index]) : 0;
      const auto range = std::find_if(rangeColumns.begin(), rangeColumns.end(),
                                      [&](const Column& c) { return c.rarity == column.rarity; });
      // A line too short to reach the range column keeps the default levels, while a blank range
      // cell sets 0 to 99.
      if (range != rangeColumns.end() && range->index < cells.size() &&
          !ParseLevelRange(cells[range->index], weight.MinLogicLevel, weight.MaxLogicLevel)) {
        const char* name = "";
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<EquipRarityType>>([&](auto e) {
          if (e.value == column.rarity) name = e.name;
        });
        error = fmt::format("Invalid level range at line {0}, rarity {1}: '{2}'", line + 1, name,
                            cells[range->index]);
        return false;
      }
      row.RarityWeight.push_back(weight);
    }
    rows.push_back(std::move(row));
  }
  if (rows.empty()) {
    error = "No data rows parsed.";
    return false;
  }
  return true;
}

}  // namespace Games::SheetText
