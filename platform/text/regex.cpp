/*
 * Wraps PCRE2 for UTF-8 text: the constructor compiles the pattern once, and the matching methods
 * then run that compiled code. IsMatch, MatchesWhole and Search go through Run, which makes one
 * Attempt and turns the resulting offsets into views with ToMatch. The evaluator form of Replace
 * loops over the same two helpers, while the string form leaves the work to pcre2_substitute.
 * Malformed text counts as no match, and other matching errors become RegexError.
 */
#include "platform/text/regex.h"

// Must come before pcre2.h, which uses it to map the unsuffixed names to the 8-bit library.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <fmt/format.h>

#include "platform/text/utf8.h"

namespace engine {

namespace {

std::string ErrorMessage(int code) {
  PCRE2_UCHAR buffer[256];
  const int length = pcre2_get_error_message(code, buffer, sizeof buffer);
  return length < 0 ? fmt::format("error {}", code) : std::string(reinterpret_cast<const char*>(buffer));
}

PCRE2_SPTR Subject(std::string_view text) { return reinterpret_cast<PCRE2_SPTR>(text.data()); }

// Owns one block of match data, sized for the pattern's groups, and frees it even when an
// evaluator throws; a copy would free it twice.
struct MatchData {
  explicit MatchData(const pcre2_code* code) : data(pcre2_match_data_create_from_pattern(code, nullptr)) {
    if (!data) throw std::bad_alloc();
  }
  ~MatchData() { pcre2_match_data_free(data); }
  MatchData(const MatchData&) = delete;
  MatchData& operator=(const MatchData&) = delete;
  pcre2_match_data* data;
};

// PCRE2 error codes are negative and the UTF-8 ones run downwards from ERR1 to ERR21, so ERR1 is
// the upper bound.
bool IsUtfError(int rc) { return rc <= PCRE2_ERROR_UTF8_ERR1 && rc >= PCRE2_ERROR_UTF8_ERR21; }

// One attempt; returns false for no match, raises for errors other than a malformed subject.
bool Attempt(const pcre2_code* code, std::string_view text, size_t start, uint32_t options, MatchData& md,
             bool& invalidText) {
  const int rc = pcre2_match(code, Subject(text), text.size(), start, options, md.data, nullptr);
  if (rc >= 0) return true;
  if (rc == PCRE2_ERROR_NOMATCH) return false;
  if (IsUtfError(rc)) {
    invalidText = true;
    return false;
  }
  throw RegexError(fmt::format("regular expression failed: {}", ErrorMessage(rc)));
}

// Call only after a successful Attempt, whose offsets it reads from md: group g has its begin at
// 2g and its end at 2g + 1. The views point into text, so the result outlives md but not the text.
RegexMatch ToMatch(std::string_view text, const pcre2_code* code, MatchData& md) {
  uint32_t groups = 0;
  pcre2_pattern_info(code, PCRE2_INFO_CAPTURECOUNT, &groups);
  const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(md.data);
  RegexMatch m;
  m.position = ovector[0];
  m.groups.reserve(groups + 1);
  for (uint32_t g = 0; g <= groups; ++g) {
    const PCRE2_SIZE begin = ovector[2 * g], end = ovector[2 * g + 1];
    m.groups.push_back(begin == PCRE2_UNSET ? std::string_view() : text.substr(begin, end - begin));
  }
  return m;
}

}  // namespace

Regex::Regex(std::string_view pattern) : pattern_(pattern) {
  int error = 0;
  PCRE2_SIZE offset = 0;
  pcre2_code* code =
      pcre2_compile(Subject(pattern), pattern.size(), PCRE2_UTF | PCRE2_UCP, &error, &offset, nullptr);
  if (!code) {
    const size_t at = offset <= pattern.size() ? Utf8::Length(pattern.substr(0, offset)) : pattern.size();
    throw RegexError(fmt::format("bad pattern \"{}\" at character {}: {}", pattern, at, ErrorMessage(error)));
  }
  code_.reset(code, [](pcre2_code* c) { pcre2_code_free(c); });
}

std::optional<RegexMatch> Regex::Run(std::string_view text, size_t start, bool whole) const {
  MatchData md(code_.get());
  bool invalid = false;
  // Both anchors act during matching, so backtracking still looks for a full match: "a|ab" matches
  // the whole of "ab" by its second branch.
  const uint32_t options = whole ? PCRE2_ANCHORED | PCRE2_ENDANCHORED : 0;
  // A start past the end must not reach PCRE2, whose bad-offset error Attempt would raise; a start
  // equal to the size may still find an empty match.
  if (start > text.size() || !Attempt(code_.get(), text, start, options, md, invalid)) return std::nullopt;
  return ToMatch(text, code_.get(), md);
}

bool Regex::IsMatch(std::string_view text) const { return Run(text, 0, false).has_value(); }

bool Regex::MatchesWhole(std::string_view text) const { return Run(text, 0, true).has_value(); }

std::optional<RegexMatch> Regex::Search(std::string_view text, size_t start) const {
  if (start < text.size() && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
    throw RegexError(fmt::format("search start {} is inside a character", start));
  }
  return Run(text, start, false);
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
  const uint32_t options =
      PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_OVERFLOW_LENGTH | PCRE2_SUBSTITUTE_UNSET_EMPTY;
  // Only a first guess: with OVERFLOW_LENGTH, a pass that runs out of room goes on counting, and
  // length then holds the full size, final zero included. On success length leaves that zero out.
  std::string out(text.size() + replacement.size() + 16, '\0');
  for (int pass = 0; pass < 2; ++pass) {
    PCRE2_SIZE length = out.size();
    const int rc = pcre2_substitute(code_.get(), Subject(text), text.size(), 0, options, nullptr, nullptr,
                                    Subject(replacement), replacement.size(),
                                    reinterpret_cast<PCRE2_UCHAR*>(out.data()), &length);
    if (rc >= 0) {
      out.resize(length);
      return out;
    }
    if (IsUtfError(rc)) return std::string(text);
    if (rc != PCRE2_ERROR_NOMEMORY) {
      throw RegexError(fmt::format("replacement \"{}\" failed: {}", replacement, ErrorMessage(rc)));
    }
    out.assign(length, '\0');  // the first pass reports the size it needs
  }
  throw RegexError("replacement did not fit");
}

std::string Regex::Replace(std::string_view text,
                           const std::function<std::string(const RegexMatch&)>& evaluator) const {
  MatchData md(code_.get());
  std::string out;
  size_t copied = 0, at = 0;
  bool invalid = false, first = true, afterEmpty = false;
  // `copied` marks the end of the text already dealt with, `at` the place to search next; a
  // character stepped over is written with the next append. With "x*" on "ab" and an evaluator
  // giving "-", the empty matches at 0, 1 and 2 make "-a-b-".
  while (at <= text.size()) {
    // After an empty match, look for a non-empty one at the same place before moving on.
    const uint32_t options =
        (first ? 0 : PCRE2_NO_UTF_CHECK) | (afterEmpty ? PCRE2_NOTEMPTY_ATSTART | PCRE2_ANCHORED : 0);
    first = false;
    if (!Attempt(code_.get(), text, at, options, md, invalid)) {
      if (invalid) return std::string(text);
      if (!afterEmpty || at == text.size()) break;
      afterEmpty = false;
      // Moves by a whole character, since later attempts skip the UTF-8 check and must not start
      // inside one.
      Utf8::Next(text, at);
      continue;
    }
    const RegexMatch m = ToMatch(text, code_.get(), md);
    out.append(text, copied, m.position - copied);
    out += evaluator(m);
    copied = at = m.position + m.Value().size();
    afterEmpty = m.Value().empty();
  }
  out.append(text, copied);
  return out;
}

}  // namespace engine
