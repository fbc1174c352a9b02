// The save: a key-value store in `prefs.db`, one table prefs(key TEXT PRIMARY KEY, value), written
// one frame at a time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

enum class StoreOpenStatus {
  Opened,
  // Another running process holds the save; the message says so and the app exits on it.
  Locked,
  // The folder or file cannot be used (permissions, disk); the message gives the reason.
  Failed,
};

struct StoreOpenResult {
  StoreOpenStatus status = StoreOpenStatus::Failed;
  std::string message;
  // Set when an unreadable file was found and moved here before a fresh save was started.
  std::filesystem::path movedAside;

  bool Ok() const { return status == StoreOpenStatus::Opened; }
};

// Reads see every write at once; writes reach the file only through Commit, which the frame loop
// calls once at the end of each frame (and on quit), so all writes of one frame land together or not
// at all. A failed commit is logged and kept whole for the next one. While the store is open it holds
// an exclusive lock on `prefs.db.lock`, which keeps a second process off the same save. The write-ahead log
// is copied back into the file on a thread of the store's own, so that no frame's commit waits for that copy
// and its flush to the disk.
//
// Values are texts or integers: reading one kind as the other gives the fallback. Main thread only.
class PreferenceStore {
 public:
  PreferenceStore();
  // Commits what is pending and closes.
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  // $XDG_DATA_HOME/brick-and-bone when that is an absolute path, else ~/.local/share/brick-and-bone.
  static std::filesystem::path DefaultFolder();
  // The store the game uses: the app opens it at start-up, the frame loop commits it, and quitting
  // closes it. It lives to the end of the process.
  static PreferenceStore& Main();

  // Opens `folder`/prefs.db, making the folder when needed. A file that is not a readable save is
  // renamed with a time suffix, reported in the log, and a fresh save is started in its place.
  // Writes made before opening are kept and reach the file at the next commit.
  StoreOpenResult Open(const std::filesystem::path& folder);
  // Commits, closes the file and releases the lock.
  void Close();
  bool IsOpen() const { return db_ != nullptr; }
  const std::filesystem::path& Folder() const { return folder_; }

  bool HasKey(std::string_view key) const;
  // Every key a read would find, in order.
  std::vector<std::string> Keys() const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  void SetString(std::string_view key, std::string_view value);
  int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
  void SetInt(std::string_view key, int32_t value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the pending changes in one transaction. Returns whether nothing is left pending; on a
  // failure the changes stay pending and the error is logged once until a commit succeeds again.
  bool Commit();
  bool HasPendingChanges() const { return clearPending_ || !pending_.empty(); }

 private:
  using Value = std::variant<std::string, int64_t>;

  const Value* Find(std::string_view key) const;
  void Write(std::string_view key, std::optional<Value> value);
  StoreOpenResult OpenFile(const std::filesystem::path& file);
  int Load(std::map<std::string, Value, std::less<>>& stored);
  bool TryCommit(std::string& error);
  void CloseFile();
  // Called by SQLite after each commit with the pages the write-ahead log holds.
  static int OnWalCommit(void* store, sqlite3* db, const char* name, int pages);

  class Checkpointer;
  std::filesystem::path folder_;
  std::unique_ptr<Checkpointer> checkpointer_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  int lockFd_ = -1;
  // What reads see: the stored rows with this process's writes applied.
  std::map<std::string, Value, std::less<>> values_;
  // Changes since the last successful commit; an empty value deletes the key.
  std::map<std::string, std::optional<Value>, std::less<>> pending_;
  bool clearPending_ = false;
  bool failing_ = false;
};

}  // namespace engine
