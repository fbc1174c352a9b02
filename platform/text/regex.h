// Regular expressions over characters (not bytes) of UTF-8 text, with Unicode classes: \w, \d and
// \s and case rules know every script, so a Vietnamese letter is one letter.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct pcre2_real_code_8;

namespace engine {

class RegexError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One match: group 0 is the whole match. Views point into the searched text, and positions are
// byte offsets into it (Utf8::Length of the prefix gives the character index).
struct RegexMatch {
  std::vector<std::string_view> groups;  // empty for a group that took no part in the match
  size_t position = 0;

  std::string_view Value() const { return groups[0]; }
  std::string_view Group(size_t index) const {
    return index < groups.size() ? groups[index] : std::string_view();
  }
};

// Text that is not valid UTF-8 never matches (and Replace returns it unchanged). Running out of the
// match limit (a runaway pattern) raises RegexError rather than passing for "no match".
class Regex {
 public:
  // Raises RegexError for a bad pattern, naming the character where it goes wrong.
  explicit Regex(std::string_view pattern);

  // Whether the pattern matches somewhere in the text.
  bool IsMatch(std::string_view text) const;
  // Whether the pattern matches the whole text.
  bool MatchesWhole(std::string_view text) const;
  // The first match at or after the byte offset `start`.
  std::optional<RegexMatch> Search(std::string_view text, size_t start = 0) const;

  // Replaces every match. In `replacement`, $1 or ${1} is a group, ${name} a named group, $$ a '$'.
  std::string Replace(std::string_view text, std::string_view replacement) const;
  std::string Replace(std::string_view text,
                      const std::function<std::string(const RegexMatch&)>& evaluator) const;

  const std::string& Pattern() const { return pattern_; }

 private:
  std::optional<RegexMatch> Run(std::string_view text, size_t start, bool whole) const;

  std::string pattern_;
  std::shared_ptr<pcre2_real_code_8> code_;
};

}  // namespace engine
