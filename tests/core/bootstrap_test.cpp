/*
 * Runs the start-up sequence through its outcomes: steps queued with AddStep begin one after
 * another once Run is called, and World::Tick polls the one that is not ready yet. The fixture
 * resets the static state and records each progress report, so a test can compare the whole
 * sequence. A step that fails is logged and passed over, and the run still reaches Done.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/kx_bootstrap.h"
#include "core/mono_singleton_session.h"
#include "platform/scene/world.h"
#include "tests/core/logged_lines.h"

using namespace Korvex::Core;
using engine::World;

namespace {
// A quarter is exact in binary, so 60 frames add up to exactly 15 seconds.
constexpr float kFrame = 0.25f;

// Initialize does not set initialized, so the test itself decides on which frame the service
// becomes ready.
struct Loader {
  bool started = false;
  bool initialized = false;
  void Initialize() { started = true; }
  bool Initialized() const { return initialized; }
};

class BootstrapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MonoSingletonSession::BeginSession();
    KXBootstrap::ResetStaticState();
    KXBootstrap::OnProgress().Add(
        [this](float p, const std::string& name) { reports.emplace_back(p, name); });
  }
  std::vector<std::pair<float, std::string>> reports;
};
}  // namespace

TEST_F(BootstrapTest, NoStepsCompleteBeforeRunReturns) {
  int completed = 0;
  KXBootstrap::Run([&] { ++completed; });
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(KXBootstrap::CurrentState(), KXBootstrap::State::Done);
  EXPECT_EQ(reports, (std::vector<std::pair<float, std::string>>{{1.f, ""}}));
}

TEST_F(BootstrapTest, StepsRunInOrderAndReadyOnesTakeNoFrame) {
  Loader loader;
  KXBootstrap::AddStep("a", nullptr, [] { return true; });
  // The empty name is reported as "Step 1", its index counted from zero; the service step below
  // takes its type's name.
  KXBootstrap::AddStep(
      "", [] {}, [] { return true; });
  KXBootstrap::AddStep(&loader);
  int completed = 0;
  KXBootstrap::Run([&] { ++completed; });
  KXBootstrap::Run([&] { completed += 100; });  // ignored while running

  EXPECT_TRUE(loader.started);
  EXPECT_EQ(KXBootstrap::CurrentState(), KXBootstrap::State::Running);
  // The loader is still not ready on this frame, so the run waits; the next tick sees the flag and
  // completes.
  World::Tick(kFrame);
  loader.initialized = true;
  World::Tick(kFrame);
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(KXBootstrap::FailedSteps().empty());
  EXPECT_EQ(reports, (std::vector<std::pair<float, std::string>>{
                         {0.f, "a"}, {1 / 3.f, "Step 1"}, {2 / 3.f, "Loader"}, {1.f, ""}}));
}

TEST_F(BootstrapTest, FailuresAreLoggedAndTheRunGoesOn) {
  LoggedLines log;
  bool lastBegan = false;
  KXBootstrap::AddStep(
      "throws", [] { throw std::runtime_error("no network"); }, [] { return true; });
  KXBootstrap::AddStep("never", nullptr, [] { return false; });
  KXBootstrap::AddStep("bad check", nullptr, []() -> bool { throw std::runtime_error("broken"); });
  KXBootstrap::AddStep("last", [&] { lastBegan = true; });
  KXBootstrap::Run();

  // After 59 frames "never" is still waiting. The 60th reaches 15 s, and within that one tick the
  // bad check throws and "last" begins.
  for (int i = 0; i < 59; ++i) World::Tick(kFrame);  // 14.75 s
  EXPECT_FALSE(lastBegan);
  World::Tick(kFrame);
  EXPECT_TRUE(lastBegan);
  // A readiness check that throws is logged but not listed here.
  EXPECT_EQ(KXBootstrap::FailedSteps(), (std::vector<std::string>{"throws", "never"}));
  auto errors = log.Of(engine::LogKind::Error);
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_EQ(errors[0], "[Bootstrap] no network");
  EXPECT_EQ(errors[1], "[Bootstrap] Step 'never' timed out after 15s — bỏ qua và chạy tiếp.");
  EXPECT_EQ(errors[2], "[Bootstrap] broken");
}

TEST_F(BootstrapTest, ANullServiceAddsNothing) {
  LoggedLines log;
  // The cast gives the template its service type, which a bare nullptr could not.
  KXBootstrap::AddStep(static_cast<Loader*>(nullptr));
  EXPECT_EQ(log.Of(engine::LogKind::Error),
            std::vector<std::string>{"[Bootstrap] AddStep called with a null service"});
  KXBootstrap::Run();
  EXPECT_EQ(reports.size(), 1u);
}

TEST_F(BootstrapTest, CompletionSubscribersHearOneRunAndALaterRunStartsOver) {
  int begun = 0;
  KXBootstrap::AddStep("count", [&] { ++begun; });
  std::vector<std::string> heard;
  KXBootstrap::OnCompleted().Add([&] {
    heard.push_back("subscriber");
    // Subscribed while the completion runs: kept for the next run.
    KXBootstrap::OnCompleted().Add([&] { heard.push_back("late"); });
  });
  KXBootstrap::Run([&] { heard.push_back("first run"); });
  EXPECT_EQ(heard, (std::vector<std::string>{"subscriber", "first run"}));

  KXBootstrap::Run([&] { heard.push_back("second run"); });
  // Steps outlive a run and begin again, while completion subscribers are dropped once heard.
  EXPECT_EQ(begun, 2);
  EXPECT_EQ(heard, (std::vector<std::string>{"subscriber", "first run", "late", "second run"}));
}
