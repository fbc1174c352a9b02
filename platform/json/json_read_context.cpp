/*
 * Spells out the steps open at the first problem as a path before its text; a problem at the root,
 * with no step open, gets no prefix.
 */
#include "platform/json/json_read_context.h"

namespace engine {

bool JsonReadContext::Fail(std::string_view problem) {
  if (!error_.empty()) return false;
  for (const Segment& segment : path_) {
    if (segment.isIndex) {
      error_ += '[';
      error_ += std::to_string(segment.index);
      error_ += ']';
    } else {
      if (!error_.empty()) error_ += '.';
      error_ += segment.name;
    }
  }
  if (!error_.empty()) error_ += ": ";
  error_ += problem;
  return false;
}

}  // namespace engine
