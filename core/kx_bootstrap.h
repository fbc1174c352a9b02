// Runs ordered start-up steps one after another on the routine runner. A step begins with its action and is
// finished when its condition holds; one that throws or outlasts its time-out (real seconds) is recorded as
// failed and the run goes on. Progress is reported before each step and as 1 at the end.
#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/scene/class_registry.h"
#include "platform/scene/signal.h"

namespace Korvex::Core {

// A service that initializes itself, as a step: begun by Initialize(), done once Initialized().
template <typename S>
concept InitialService = requires(S& s) {
  s.Initialize();
  { s.Initialized() } -> std::convertible_to<bool>;
};

class KXBootstrap {
 public:
  enum class State { Idle = 0, Running = 1, Done = 2 };
  struct Step {
    std::string Name;
    std::function<void()> Begin;
    std::function<bool()> IsDone;
    float Timeout = 15;
  };

  static constexpr std::string_view Tag = "Bootstrap";
  static constexpr float DefaultStepTimeout = 15;

  // The service must outlive the run; its step is named after its class unless a name is given.
  template <InitialService S>
  static void AddStep(S* service, std::string name = {}, float timeout = DefaultStepTimeout) {
    if (!service) {
      LogNullService();
      return;
    }
    if (name.empty()) name = engine::SimpleTypeName(typeid(*service));
    AddStep(
        std::move(name), [service] { service->Initialize(); },
        [service] { return bool(service->Initialized()); }, timeout);
  }
  // Ignored while running. An empty name becomes "Step {index}".
  static void AddStep(std::string name, std::function<void()> begin, std::function<bool()> isDone = {},
                      float timeout = DefaultStepTimeout);
  // Ignored while running (the callback is then dropped too). `onCompleted` is called once, at the end.
  static void Run(std::function<void()> onCompleted = {});

  static State CurrentState();
  static float Progress();
  static const std::vector<std::string>& FailedSteps();
  // The progress (0 to 1) and the name of the step about to begin; the empty name at the end.
  static engine::Signal<float, const std::string&>& OnProgress();
  // Dispatched once at the end of each run; Run adds its callback as a one-shot listener.
  static engine::Signal<>& OnCompleted();

  // Once at application start: no steps, idle, no listeners.
  static void ResetStaticState();

 private:
  static void LogNullService();
};

}  // namespace Korvex::Core
