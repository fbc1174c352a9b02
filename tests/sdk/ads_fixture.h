// The fixture of the ad tests: the repository's content (the storage settings and the SDK assets), a fixed
// clock that frames advance, the log lines of the test, and helpers that run frames and read the analytics
// events the local services recorded.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/mono_singleton_session.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/content/content.h"
#include "platform/scene/world.h"
#include "platform/services/event_log.h"

namespace Korvex::SDK::tests {

inline std::filesystem::path RepoContentDir() {
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "content";
}

class AdsTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  void SetUp() override {
    dataHome_ = std::filesystem::temp_directory_path() / ("bb-ads-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dataHome_);
    ::setenv("XDG_DATA_HOME", dataHome_.c_str(), 1);
    engine::Content::Initialize(RepoContentDir());
    engine::Clock::UseFixed(1'700'000'000);
    Core::MonoSingletonSession::BeginSession();
    engine::EventLog::KeepUnread();
    previous_ = engine::Log::SetSink(
        [this](engine::LogKind kind, std::string_view text) { log_.emplace_back(kind, std::string(text)); });
  }
  void TearDown() override {
    engine::Log::SetSink(previous_);
    std::filesystem::remove_all(dataHome_);
  }

  static void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      engine::Clock::Advance(kFrame);
      engine::World::Tick(kFrame);
    }
  }
  static void RunFor(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }

  // The events recorded since the last call, each as "service name {params}".
  static std::vector<std::string> Events() { return engine::EventLog::TakeUnread(); }
  // Only the events of one name.
  static std::vector<std::string> EventsNamed(const std::vector<std::string>& lines, std::string_view name) {
    std::vector<std::string> out;
    const std::string key = "\"name\":\"" + std::string(name) + "\"";
    for (const std::string& line : lines)
      if (line.find(key) != std::string::npos) out.push_back(line);
    return out;
  }

  std::vector<std::string> Logged(engine::LogKind kind) const {
    std::vector<std::string> out;
    for (const auto& [k, text] : log_)
      if (k == kind) out.push_back(text);
    return out;
  }

 private:
  std::filesystem::path dataHome_;
  std::vector<std::pair<engine::LogKind, std::string>> log_;
  engine::Log::Sink previous_;
};

}  // namespace Korvex::SDK::tests
