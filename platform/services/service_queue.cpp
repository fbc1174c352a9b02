#include "platform/services/service_queue.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <utility>

#include "platform/base/log.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

namespace engine {

namespace {
struct Answer {
  uint64_t dueFrame;
  std::function<void()> run;
};

struct QueueState {
  std::deque<Answer> answers;
  bool hooked = false;
};

QueueState& Q() {
  // Never destroyed: answers may hold objects that other rows tear down at exit.
  static QueueState* q = new QueueState;
  return *q;
}

void RunDue() {
  auto& q = Q();
  const uint64_t now = Time::FrameCount();
  // Answers posted while these run wait for a later frame, so the walk takes only what is due now.
  std::deque<Answer> due;
  while (!q.answers.empty() && q.answers.front().dueFrame <= now) {
    due.push_back(std::move(q.answers.front()));
    q.answers.pop_front();
  }
  for (Answer& answer : due) {
    if (World::IsQuitting()) return;
    try {
      answer.run();
    } catch (const std::exception& e) {
      Log::Exception(e);
    }
  }
}

void Hook() {
  auto& q = Q();
  if (q.hooked) return;
  q.hooked = true;
  World::AddPhaseHook(FramePhase::Completions, RunDue);
  World::Quitting().Add([] { Q().answers.clear(); });
}
}  // namespace

void ServiceQueue::Post(std::function<void()> answer, int frames) {
  if (!answer || World::IsQuitting()) return;
  Hook();
  auto& q = Q();
  const uint64_t due = Time::FrameCount() + static_cast<uint64_t>(std::max(frames, 1));
  // Kept in due order; answers due on the same frame keep the order they were posted in.
  auto at = std::upper_bound(q.answers.begin(), q.answers.end(), due,
                             [](uint64_t d, const Answer& a) { return d < a.dueFrame; });
  q.answers.insert(at, Answer{due, std::move(answer)});
}

size_t ServiceQueue::Pending() { return Q().answers.size(); }

}  // namespace engine
