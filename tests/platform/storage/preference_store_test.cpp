/*
 * Runs the SQLite-backed preference store through ordinary use and through failures: a locked
 * database, no room, unreadable files, a second process and a killed writer. Changes are visible
 * to reads at once but wait in memory until a commit, which writes them as one unit. Each test has
 * its own temporary folder and collects error lines from the log, so it can check what was
 * reported and how often. Cases that need another process fork a child, which answers by exit
 * status or through a pipe.
 */
#include "platform/storage/preference_store.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/base/log.h"

namespace engine {
namespace {

class PreferenceStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = testing::TempDir() + "prefs_XXXXXX";
    // `mkdtemp` replaces the X characters inside the string itself, so `folder_` must be taken
    // from it afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    Log::SetSink([this](LogKind kind, std::string_view line) {
      if (kind == LogKind::Error) errors_.emplace_back(line);
    });
  }
  void TearDown() override {
    // The sink holds `this`, so it has to be removed before the fixture is destroyed.
    Log::SetSink({});
    std::filesystem::remove_all(folder_);
  }

  std::filesystem::path File() const { return folder_ / "prefs.db"; }

  // Runs `body` in a child process and returns its exit status.
  static int InChild(const std::function<int()>& body) {
    const pid_t pid = fork();
    // `_exit` ends the child without running the parent's copied destructors or exit handlers. The
    // child works on its own copy of memory, so errors it collects never reach the parent; the
    // status is its only answer.
    if (pid == 0) _exit(body());
    int status = 0;
    waitpid(pid, &status, 0);
    // -1 means the child was ended by a signal and never returned a status.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::filesystem::path folder_;
  std::vector<std::string> errors_;
};

TEST_F(PreferenceStoreTest, DefaultFolderFollowsXdgDataHome) {
  const char* saved = std::getenv("XDG_DATA_HOME");
  // The value is copied because setenv may invalidate the pointer from getenv; `saved` then serves
  // only to tell whether the variable was set.
  const std::string previous = saved ? saved : "";
  setenv("XDG_DATA_HOME", "/data/home", 1);
  EXPECT_EQ(PreferenceStore::DefaultFolder(), "/data/home/brick-and-bone");
  setenv("XDG_DATA_HOME", "", 1);
  const std::filesystem::path fallback = PreferenceStore::DefaultFolder();
  EXPECT_EQ(fallback.filename(), "brick-and-bone");
  EXPECT_EQ(fallback.parent_path().filename(), "share");
  if (saved) {
    setenv("XDG_DATA_HOME", previous.c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
}

TEST_F(PreferenceStoreTest, ReadsSeeWritesAndCommitsReachTheFile) {
  PreferenceStore store;
  ASSERT_TRUE(store.Open(folder_).Ok());
  store.SetString("name", "Trường");
  store.SetInt("Level", -5);
  store.SetString("empty", "");
  EXPECT_EQ(store.GetString("name"), "Trường");
  EXPECT_EQ(store.GetInt("Level", 7), -5);
  EXPECT_TRUE(store.HasKey("empty"));
  EXPECT_EQ(store.GetString("empty", "d"), "");
  EXPECT_EQ(store.GetString("missing", "d"), "d");
  // The two kinds of value do not read as each other.
  EXPECT_EQ(store.GetInt("name", 3), 3);
  EXPECT_EQ(store.GetString("Level", "x"), "x");

  // Another connection sees nothing until the frame commits.
  sqlite3* reader = nullptr;
  ASSERT_EQ(sqlite3_open_v2(File().c_str(), &reader, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  const auto rows = [&] {
    sqlite3_stmt* count = nullptr;
    sqlite3_prepare_v2(reader, "SELECT count(*) FROM prefs", -1, &count, nullptr);
    sqlite3_step(count);
    const int n = sqlite3_column_int(count, 0);
    // Finalizing ends the statement's read transaction; otherwise the next count could still see
    // the old snapshot.
    sqlite3_finalize(count);
    return n;
  };
  EXPECT_EQ(rows(), 0);
  EXPECT_TRUE(store.Commit());
  EXPECT_FALSE(store.HasPendingChanges());
  // The three rows are "name", "Level" and "empty".
  EXPECT_EQ(rows(), 3);
  sqlite3_close(reader);

  store.DeleteKey("name");
  store.SetInt("after", 1);
  store.Close();  // closing commits

  PreferenceStore again;
  ASSERT_TRUE(again.Open(folder_).Ok());
  EXPECT_FALSE(again.HasKey("name"));
  EXPECT_EQ(again.GetInt("Level"), -5);
  EXPECT_EQ(again.GetInt("after"), 1);
  EXPECT_TRUE(again.HasKey("empty"));

  again.DeleteAll();
  // This write follows DeleteAll in the same commit, so the order must hold in the file as well:
  // everything old goes, and "kept" stays.
  again.SetString("kept", "yes");
  EXPECT_FALSE(again.HasKey("Level"));
  again.Close();
  PreferenceStore third;
  ASSERT_TRUE(third.Open(folder_).Ok());
  EXPECT_FALSE(third.HasKey("Level"));
  EXPECT_EQ(third.GetString("kept"), "yes");
  EXPECT_TRUE(errors_.empty());
}

TEST_F(PreferenceStoreTest, WritesBeforeOpeningGoOnTopOfTheFile) {
  {
    // This store is destroyed at the end of the block, so the next one opens the folder alone.
    PreferenceStore store;
    ASSERT_TRUE(store.Open(folder_).Ok());
    store.SetInt("a", 1);
    store.SetInt("b", 2);
  }
  PreferenceStore store;
  // Changes made before opening wait in memory and win over the file: "b" reads 20, not 2, and "a"
  // stays deleted although the file has it.
  store.SetInt("b", 20);
  store.DeleteKey("a");
  EXPECT_FALSE(store.Commit()) << "nothing to write to yet";
  ASSERT_TRUE(store.Open(folder_).Ok());
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_EQ(store.GetInt("b"), 20);
  EXPECT_TRUE(store.Commit());
}

TEST_F(PreferenceStoreTest, FailedCommitIsLoggedOnceAndKeptWhole) {
  PreferenceStore store;
  ASSERT_TRUE(store.Open(folder_).Ok());
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
  // This takes SQLite's single write lock, so commits by the store fail until the rollback below.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  store.SetInt("gems", 90);
  store.SetString("bought", "sword");
  EXPECT_FALSE(store.Commit());
  // Replaces a change that is still waiting. The commit that finally succeeds must store 80,
  // together with the "bought" value from before the first failure.
  store.SetInt("gems", 80);
  EXPECT_FALSE(store.Commit());
  EXPECT_EQ(errors_.size(), 1u) << "a failing save logs once, not every frame";
  EXPECT_TRUE(store.HasPendingChanges());
  EXPECT_EQ(store.GetInt("gems"), 80);

  ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  EXPECT_TRUE(store.Commit());
  store.Close();

  PreferenceStore again;
  ASSERT_TRUE(again.Open(folder_).Ok());
  EXPECT_EQ(again.GetInt("gems"), 80);
  EXPECT_EQ(again.GetString("bought"), "sword");
}

TEST_F(PreferenceStoreTest, FullDiskIsLoggedAndKeepsTheLastGoodSave) {
  // A file-size limit stands in for a full disk: a write past it fails as on a disk with no room.
  const int status = InChild([this] {
    PreferenceStore store;
    if (!store.Open(folder_).Ok()) return 10;
    store.SetInt("gems", 40);
    store.SetString("sword", "bought");
    if (!store.Commit()) return 11;
    // By default this signal kills a process that writes past its limit; ignored, the write fails
    // with an error the store can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    std::error_code ec;
    uintmax_t largest = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
      largest = std::max(largest, entry.file_size(ec));
    // Leaves 16 KiB above the largest file of the save, far too little for the 1 MiB value written
    // below.
    const rlim_t limit = largest + 16 * 1024;
    const rlimit full{limit, limit};
    if (setrlimit(RLIMIT_FSIZE, &full) != 0) return 12;
    store.SetInt("gems", 10);
    store.SetString("shield", std::string(1 << 20, 's'));
    if (store.Commit()) return 13;
    // A second failure must add no second line to the log, which the next check counts.
    if (store.Commit()) return 14;
    if (errors_.size() != 1 || errors_[0].find("failed") == std::string::npos) return 15;
    if (store.GetInt("gems") != 10) return 16;  // the changes wait in memory for room
    store.Close();
    return 0;
  });
  ASSERT_EQ(status, 0);

  PreferenceStore store;
  ASSERT_TRUE(store.Open(folder_).Ok());
  // Still 40, not 10: the small change shared a commit with the large one, so neither was written.
  EXPECT_EQ(store.GetInt("gems"), 40);
  EXPECT_EQ(store.GetString("sword"), "bought");
  EXPECT_FALSE(store.HasKey("shield"));
  EXPECT_TRUE(errors_.empty());
}

TEST_F(PreferenceStoreTest, UnreadableFileIsMovedAsideNeverOverwritten) {
  // The first file is no database at all. The second is a valid one whose table has the right name
  // but the wrong columns, so recognising the file format is not enough.
  const std::pair<const char*, std::function<void(const std::filesystem::path&)>> cases[] = {
      {"garbage",
       [](const std::filesystem::path& file) {
         std::ofstream out(file, std::ios::binary);
         for (int i = 0; i < 500; ++i) out << "this is not a database " << i << '\n';
       }},
      {"foreign table",
       [](const std::filesystem::path& file) {
         sqlite3* db = nullptr;
         sqlite3_open(file.c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE prefs(other INTEGER)", nullptr, nullptr, nullptr);
         sqlite3_close(db);
       }},
  };
  for (const auto& [name, make] : cases) {
    SCOPED_TRACE(name);
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    errors_.clear();
    make(File());
    // Read before the store opens, to compare byte for byte with the file that was moved aside.
    std::stringstream original;
    original << std::ifstream(File(), std::ios::binary).rdbuf();

    PreferenceStore store;
    const StoreOpenResult result = store.Open(folder_);
    ASSERT_TRUE(result.Ok()) << result.message;
    ASSERT_FALSE(result.movedAside.empty());
    EXPECT_EQ(result.movedAside.parent_path(), folder_);
    EXPECT_NE(result.movedAside.filename().string().find("prefs.db.unreadable-"), std::string::npos);
    std::stringstream kept;
    kept << std::ifstream(result.movedAside, std::ios::binary).rdbuf();
    EXPECT_EQ(kept.str().size(), original.str().size());
    EXPECT_TRUE(kept.str() == original.str()) << "the file moved aside differs from the one found";
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find(result.movedAside.string()), std::string::npos) << errors_[0];

    EXPECT_FALSE(store.HasKey("anything"));
    store.SetInt("fresh", 1);
    store.Close();
    PreferenceStore again;
    const StoreOpenResult reopened = again.Open(folder_);
    ASSERT_TRUE(reopened.Ok());
    // The replacement is a good save, so opening it again moves nothing.
    EXPECT_TRUE(reopened.movedAside.empty());
    EXPECT_EQ(again.GetInt("fresh"), 1);
  }
}

TEST_F(PreferenceStoreTest, SecondProcessIsRefused) {
  PreferenceStore store;
  ASSERT_TRUE(store.Open(folder_).Ok());
  // Returns 2 for a refusal with the expected message, 3 for one with another message, 1 when the
  // store opened and 4 for any other failure.
  const auto tryOpen = [this] {
    PreferenceStore other;
    const StoreOpenResult result = other.Open(folder_);
    if (result.status == StoreOpenStatus::Locked) {
      return result.message.find("in use by another running copy") != std::string::npos ? 2 : 3;
    }
    return result.Ok() ? 1 : 4;
  };
  EXPECT_EQ(InChild(tryOpen), 2);
  store.Close();
  EXPECT_EQ(InChild(tryOpen), 1);
}

TEST_F(PreferenceStoreTest, TheLogIsCopiedBackBesideTheCommitsAndStartsAgain) {
  const std::filesystem::path log = File().string() + "-wal";
  std::string last;
  {
    PreferenceStore store;
    ASSERT_TRUE(store.Open(folder_).Ok());
    // About five pages a commit, 7,500 in all, a commit a millisecond as a game's frames make them: the log
    // passes the 1,000 pages at which it is copied back several times over. Were it never copied back, it
    // would hold every page.
    uintmax_t largest = 0;
    for (int frame = 0; frame < 1500; ++frame) {
      last = std::string(2 * 4096, static_cast<char>('a' + frame % 26)) + std::to_string(frame);
      store.SetString("record", last);
      ASSERT_TRUE(store.Commit());
      // Measured while the store is open, since SQLite normally deletes this log when the last
      // connection closes. The log is reused from its start after being copied back, so its size
      // shows the longest it has been.
      largest = std::max(largest, std::filesystem::file_size(log));
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_LT(largest, 3000u * 4096) << "the log grew to " << largest / 4096 << " pages";
  }
  PreferenceStore store;
  ASSERT_TRUE(store.Open(folder_).Ok());
  EXPECT_EQ(store.GetString("record"), last);
  EXPECT_TRUE(errors_.empty());
}

// A child writes frames as fast as it can; each frame sets every key to the frame's number and
// reports it after the commit. Whenever it is killed, the save holds exactly one frame, and never an
// older one than the last it reported.
TEST_F(PreferenceStoreTest, KilledWriterLeavesWholeFrames) {
  constexpr int kKeys = 200;
  // The fixed seed repeats the same waits on every run; where the kill lands still depends on
  // timing.
  std::mt19937 random(11);
  int committedFrame = 0;
  for (int round = 0; round < 6; ++round) {
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    const pid_t pid = fork();
    if (pid == 0) {
      close(channel[0]);
      alarm(30);  // never outlives a parent that failed
      PreferenceStore store;
      if (!store.Open(folder_).Ok()) _exit(1);
      // Carries on from the saved frame, so numbers keep rising from round to round; the first
      // round starts at 1.
      for (int frame = store.GetInt("frame") + 1;; ++frame) {
        for (int k = 0; k < kKeys; ++k) store.SetInt("k" + std::to_string(k), frame);
        store.SetString("text", std::to_string(frame));
        store.SetInt("frame", frame);
        if (!store.Commit()) _exit(2);
        // Reported only after the commit. A kill between the two leaves the save one frame ahead
        // of the report, never behind it.
        if (write(channel[1], &frame, sizeof frame) != sizeof frame) _exit(3);
      }
    }
    // While the parent held this end open, its reads would never see the end of the pipe.
    close(channel[1]);
    int reported = 0, frame = 0;
    // Waits for 3 to 22 reports, and the pause of up to 3 milliseconds then lets the kill land at
    // different points of a commit.
    const int wanted = 3 + static_cast<int>(random() % 20);
    for (int n = 0; n < wanted && read(channel[0], &frame, sizeof frame) == sizeof frame; ++n)
      reported = frame;
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    while (read(channel[0], &frame, sizeof frame) == sizeof frame) reported = frame;
    close(channel[0]);
    // The child's loop has no normal end, so an exit status of its own means that opening, a
    // commit or a report failed.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;

    // Destroyed at the end of the round, which frees the folder for the next child.
    PreferenceStore store;
    ASSERT_TRUE(store.Open(folder_).Ok());
    const int stored = store.GetInt("frame");
    SCOPED_TRACE(testing::Message() << "round " << round << ", reported " << reported << ", stored "
                                    << stored);
    EXPECT_GE(stored, reported);
    // With reports up to 12, for example, the save may hold 12 or 13. Frame 14 would need the
    // report of 13 to have been written first.
    EXPECT_LE(stored, reported + 1);
    // Each round must get beyond the frame saved by the round before.
    EXPECT_GT(stored, committedFrame);
    EXPECT_EQ(store.GetString("text"), std::to_string(stored));
    // A single key with another number would mean that part of a frame was saved.
    for (int k = 0; k < kKeys; ++k) ASSERT_EQ(store.GetInt("k" + std::to_string(k)), stored) << "key " << k;
    committedFrame = stored;
  }
  EXPECT_TRUE(errors_.empty());
}

}  // namespace
}  // namespace engine
