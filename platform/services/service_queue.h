// Where the local services answer: an answer posted now runs in the completions phase of a later frame, in
// the order the answers were posted. From the quit notification on, waiting answers are dropped and new
// ones are refused, so no answer reaches an object that is being torn down.
#pragma once

#include <cstddef>
#include <functional>

namespace engine {

class ServiceQueue {
 public:
  // Runs `answer` on the main thread `frames` frames from now (at least one). Main thread only.
  static void Post(std::function<void()> answer, int frames = 1);
  // Answers still waiting.
  static size_t Pending();
};

}  // namespace engine
