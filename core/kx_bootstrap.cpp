/*
 * Keeps one process-wide list of steps and drives it from a single coroutine. AddStep fills the
 * list, Run marks the state Running and hands RunSteps to CoroutineRunner, and RunSteps polls the
 * current step's condition once a frame until it holds or time is up. Steps stay in the list after
 * a run, so another Run goes through them again; only ResetStaticState empties it.
 */
#include "core/kx_bootstrap.h"

#include <algorithm>
#include <exception>

#include "core/coroutine_runner.h"
#include "core/kx_logger.h"
#include "platform/scene/time.h"
#include "platform/text/text_format.h"

namespace Korvex::Core {

namespace {
struct BootstrapState {
  std::vector<KXBootstrap::Step> steps;
  KXBootstrap::State state = KXBootstrap::State::Idle;
  float progress = 0;
  std::vector<std::string> failed;
};

BootstrapState& B() {
  // Allocated once and never freed, so it stays usable while other statics are torn down at exit.
  static BootstrapState* b = new BootstrapState;
  return *b;
}

void Report(float progress, const std::string& stepName) {
  B().progress = std::clamp(progress, 0.0f, 1.0f);
  KXBootstrap::OnProgress().Dispatch(B().progress, stepName);
}

// A condition that throws counts as done.
bool IsStepDone(const KXBootstrap::Step& step) {
  try {
    return step.IsDone();
  } catch (const std::exception& e) {
    KXLogger::Exception(e, KXBootstrap::Tag);
    return true;
  }
}

engine::Routine RunSteps() {
  auto& b = B();
  size_t count = b.steps.size();
  float total = static_cast<float>(std::max<size_t>(count, 1));
  // The second test ends the loop if ResetStaticState empties the list while the routine is
  // waiting.
  for (size_t i = 0; i < count && i < b.steps.size(); ++i) {
    // A copy, because the list can change during the waits below.
    KXBootstrap::Step step = b.steps[i];
    // With four steps the reports read 0, 0.25, 0.5 and 0.75, then 1 after the loop.
    Report(static_cast<float>(i) / total, step.Name);
    bool began = true;
    if (step.Begin) {
      try {
        step.Begin();
      } catch (const std::exception& e) {
        b.failed.push_back(step.Name);
        KXLogger::Exception(e, KXBootstrap::Tag);
        began = false;
      }
    }
    if (!began || !step.IsDone) continue;
    float elapsed = 0;
    while (!IsStepDone(step)) {
      // The condition is tested before the clock, so a step that is ready at once costs no frame,
      // and even a time-out of 0 allows one test.
      if (elapsed >= step.Timeout) {
        b.failed.push_back(step.Name);
        KXLogger::Error(KXBootstrap::Tag,
                        engine::Format("Step '{0}' timed out after {1:0.#}s — bỏ qua và chạy tiếp.",
                                       step.Name, step.Timeout));
        break;
      }
      // The real time of the frame just waited, so `elapsed` is the time since the step began.
      co_await engine::NextFrame();
      elapsed += engine::Time::UnscaledDeltaTime();
    }
  }
  // Set before the completion event, so that its listeners may call AddStep or Run, which are both
  // refused while Running.
  b.state = KXBootstrap::State::Done;
  Report(1, "");
  // Completion subscribers are called once: the event is empty before they run.
  KXBootstrap::OnCompleted().DispatchAndClear();
}
}  // namespace

void KXBootstrap::LogNullService() { KXLogger::Error(Tag, "AddStep called with a null service"); }

void KXBootstrap::AddStep(std::string name, std::function<void()> begin, std::function<bool()> isDone,
                          float timeout) {
  auto& b = B();
  if (b.state == State::Running) return;
  if (name.empty()) name = engine::Format("Step {0}", b.steps.size());
  b.steps.push_back({std::move(name), std::move(begin), std::move(isDone), timeout});
}

void KXBootstrap::Run(std::function<void()> onCompleted) {
  auto& b = B();
  // While quitting there is no runner to carry the run.
  if (b.state == State::Running || MonoSingletonSession::IsQuitting()) return;
  // Added only after the check above, so a refused Run leaves no callback waiting for the end of
  // the current run.
  if (onCompleted) OnCompleted().AddOnce(std::move(onCompleted));
  b.state = State::Running;
  b.failed.clear();
  b.progress = 0;
  CoroutineRunner::RunCoroutineWithoutReturn(RunSteps());
}

KXBootstrap::State KXBootstrap::CurrentState() { return B().state; }
float KXBootstrap::Progress() { return B().progress; }
const std::vector<std::string>& KXBootstrap::FailedSteps() { return B().failed; }

engine::Signal<float, const std::string&>& KXBootstrap::OnProgress() {
  static auto* s = new engine::Signal<float, const std::string&>;
  return *s;
}

engine::Signal<>& KXBootstrap::OnCompleted() {
  static auto* s = new engine::Signal<>;
  return *s;
}

void KXBootstrap::ResetStaticState() {
  auto& b = B();
  b.steps.clear();
  b.failed.clear();
  b.state = State::Idle;
  b.progress = 0;
  OnProgress().Clear();
  OnCompleted().Clear();
}

}  // namespace Korvex::Core
