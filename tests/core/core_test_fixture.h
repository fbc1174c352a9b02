// The fixture of the framework core's tests: the repository's content folder (for the storage
// settings), a data folder of the test's own, and the log lines the test caused.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/encrypt_utils.h"
#include "platform/base/log.h"
#include "platform/content/content.h"
#include "platform/storage/preference_store.h"

namespace Korvex::Core::tests {

inline std::filesystem::path RepoContentDir() {
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "content";
}

struct LogLine {
  engine::LogKind kind;
  std::string text;
};

class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dataHome_ = std::filesystem::temp_directory_path() / ("bb-core-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dataHome_);
    ::setenv("XDG_DATA_HOME", dataHome_.c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (dataHome_ / "cache").c_str(), 1);
    engine::Content::Initialize(RepoContentDir());
    engine::Log::SetSink([this](engine::LogKind kind, std::string_view text) {
      lines_.push_back({kind, std::string(text)});
    });
  }
  void TearDown() override {
    engine::Log::SetSink({});
    std::filesystem::remove_all(dataHome_);
  }

  // What the preferences store holds under the key, as stored.
  static std::string Stored(std::string_view key) { return engine::PreferenceStore::Main().GetString(key); }
  static void StorePlain(std::string_view key, std::string_view plainText) {
    engine::PreferenceStore::Main().SetString(key, EncryptUtils::Encrypt(plainText));
  }

  std::vector<std::string> Lines(engine::LogKind kind) const {
    std::vector<std::string> out;
    for (const LogLine& line : lines_)
      if (line.kind == kind) out.push_back(line.text);
    return out;
  }

  std::filesystem::path dataHome_;
  std::vector<LogLine> lines_;
};

}  // namespace Korvex::Core::tests
