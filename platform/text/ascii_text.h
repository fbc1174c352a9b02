// The small text tests for names, identifiers, keys and table cells. Only ASCII letters change case and
// only ASCII white space (space, tab, line feed, vertical tab, form feed, carriage return) counts as
// blank, whatever the process locale; other bytes, UTF-8 ones included, pass through as they are.
#pragma once

#include <string>
#include <string_view>

namespace engine::AsciiText {

constexpr bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr char ToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Empty or white space only.
bool IsBlank(std::string_view text);
// The text without white space at either end.
std::string_view Trim(std::string_view text);
std::string Lower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace engine::AsciiText
