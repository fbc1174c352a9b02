// Where a JSON reader is in the document, and what went wrong there.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Lenient reading (save records) keeps a member that cannot be read at its constructed value and goes
// on; strict reading (tables) stops at the first problem. Either way the first problem is kept with
// its path, as in "rows[3].stats[0].value: expected a number".
class JsonReadContext {
 public:
  enum class Mode { Lenient, Strict };

  explicit JsonReadContext(Mode mode) : mode_(mode) {}

  bool Strict() const { return mode_ == Mode::Strict; }

  // Records the problem at the current path unless one is recorded already; returns false so that a
  // codec can write `return context.Fail("expected a number");`.
  bool Fail(std::string_view problem);
  bool Failed() const { return !error_.empty(); }
  const std::string& Error() const { return error_; }

  // Steps into a member or element for as long as the step lives.
  class Step {
   public:
    explicit Step(JsonReadContext& context) : context_(context) {}
    ~Step() { context_.path_.pop_back(); }
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

   private:
    JsonReadContext& context_;
  };
  [[nodiscard]] Step Member(std::string_view name) {
    path_.push_back({name, 0, false});
    return Step(*this);
  }
  [[nodiscard]] Step Index(size_t index) {
    path_.push_back({{}, index, true});
    return Step(*this);
  }

 private:
  struct Segment {
    std::string_view name;
    size_t index;
    bool isIndex;
  };

  Mode mode_;
  std::vector<Segment> path_;
  std::string error_;
};

}  // namespace engine
