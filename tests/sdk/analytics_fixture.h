// The fixture of the analytics tests: the recorded analytics events (the lines of events.jsonl) and the
// engine log lines of the test, and a started Firebase wrapper on a scene object.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/services/event_log.h"
#include "sdk/firebase_utils.h"

namespace Korvex::SDK::tests {

class AnalyticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::EventLog::KeepUnread();
    previous_ = engine::Log::SetSink(
        [this](engine::LogKind kind, std::string_view text) { log_.emplace_back(kind, std::string(text)); });
  }
  void TearDown() override { engine::Log::SetSink(previous_); }

  static FirebaseUtils& StartFirebase() { return engine::Object::Create("Firebase").Add<FirebaseUtils>(); }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::World::Tick(1.0f / 60);
  }
  static std::vector<std::string> Events() { return engine::EventLog::TakeUnread(); }

  std::vector<std::string> Logged(engine::LogKind kind) const {
    std::vector<std::string> out;
    for (const auto& [k, text] : log_)
      if (k == kind) out.push_back(text);
    return out;
  }

 private:
  std::vector<std::pair<engine::LogKind, std::string>> log_;
  engine::Log::Sink previous_;
};

}  // namespace Korvex::SDK::tests
