/*
 * Appends events to the log and reads them back from the file and from the in-memory list of
 * unread lines. The log has no folder of its own: it writes beside the main preference store, so
 * the fixture opens that store in a temporary folder before a test appends. The unread list fills
 * only after it has been asked for, while the file is written either way.
 */
#include "platform/services/event_log.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/storage/preference_store.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class AnalyticsEventLog : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test runs going on at the same time out of each other's folder.
    folder_ = fs::temp_directory_path() / ("bb-events-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    ASSERT_TRUE(PreferenceStore::Main().Open(folder_).Ok());
  }
  void TearDown() override {
    PreferenceStore::Main().Close();
    fs::remove_all(folder_);
  }

  static std::vector<std::string> FileLines(const fs::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  fs::path folder_;
};

TEST_F(AnalyticsEventLog, WritesOneObjectALineBesideTheSaveWithParametersInOrder) {
  EventLog::KeepUnread();
  EventLog::Append("firebase", "start_level", {{"level", std::string("1-1")}});
  // The names are deliberately out of alphabetical order: a sorted container would write "alpha"
  // first.
  EventLog::Append("firebase", "virtual",
                   {{"zeta", std::string("z")}, {"amount", 1200.5}, {"alpha", int64_t{3}}});
  // The quote marks and the line break must be escaped, or one event would spread over two lines
  // of the file.
  EventLog::Append("appsflyer", "quote", {{"where", std::string("a \"b\"\n")}});

  const std::vector<std::string> expected{
      R"({"service":"firebase","name":"start_level","params":{"level":"1-1"}})",
      R"({"service":"firebase","name":"virtual","params":{"zeta":"z","amount":1200.5,"alpha":3}})",
      R"({"service":"appsflyer","name":"quote","params":{"where":"a \"b\"\n"}})"};
  EXPECT_EQ(EventLog::File(), folder_ / "events.jsonl");
  EXPECT_EQ(FileLines(folder_ / "events.jsonl"), expected);
  // The driver sees exactly the file's lines, and each only once.
  EXPECT_EQ(EventLog::TakeUnread(), expected);
  EXPECT_TRUE(EventLog::TakeUnread().empty());
  EventLog::Append("facebook", "activate_app", {});
  EXPECT_EQ(EventLog::TakeUnread(),
            std::vector<std::string>{R"({"service":"facebook","name":"activate_app","params":{}})"});
}

TEST_F(AnalyticsEventLog, KeepsNothingUnreadUnlessAsked) {
  EventLog::Append("firebase", "a", {});
  EXPECT_TRUE(EventLog::TakeUnread().empty());
  EXPECT_EQ(FileLines(EventLog::File()).size(), 1u);
}

TEST_F(AnalyticsEventLog, MovesAFullFileAsideAndStartsAFreshOne) {
  const std::string filler(1000, 'x');
  const fs::path file = folder_ / "events.jsonl";
  size_t written = 0;
  while (!fs::exists(folder_ / "events.old.jsonl")) {
    EventLog::Append("firebase", "filler", {{"text", filler}});
    // The size is checked after every append, so the file has to be moved before the line that
    // would overfill it is written.
    ASSERT_LE(fs::file_size(file), EventLog::MaxBytes);
    // Ends the loop if the file is never moved. A line here takes 1,060 bytes with its line break,
    // so `MaxBytes` must stay below roughly 2,000 such lines.
    ASSERT_LT(++written, 2000u);
  }
  const auto old = FileLines(folder_ / "events.old.jsonl");
  EXPECT_EQ(old.size() + FileLines(file).size(), written);
  // The event that no longer fitted is the first line of the fresh file.
  EXPECT_EQ(FileLines(file).size(), 1u);
  // 1100 is a little more than one line, so the old file was moved only when the next line had no
  // room.
  EXPECT_GT(fs::file_size(folder_ / "events.old.jsonl"), EventLog::MaxBytes - 1100);
}

}  // namespace
}  // namespace engine
