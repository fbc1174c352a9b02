/*
 * Keeps the save's key-value pairs in memory, where all reads are answered, and in an SQLite file
 * behind it. Setters change the map at once and note the change in pending_; Commit writes the
 * notes in one transaction and forgets them only once it succeeded. Open takes the lock file
 * before it touches the database, loads the whole table and lays changes made earlier on top. In
 * write-ahead mode, commits hand the copying of a long log to a background thread. Close commits,
 * stops that thread, closes the database and releases the lock, in that order.
 */
#include "platform/storage/preference_store.h"

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <mutex>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <fmt/format.h>

#include "platform/base/log.h"

namespace engine {

namespace {

constexpr const char* kFileName = "prefs.db";
// A file of its own, so the lock stays in force while the save itself is renamed aside.
constexpr const char* kLockName = "prefs.db.lock";
// The log's length, in pages of the file, at which it is copied back: SQLite's own default.
constexpr int kCheckpointPages = 1000;

// Reports success only; a caller that wants the reason must ask the connection before its next
// call.
bool Exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Codes that mean the file is not a save this store can read, as opposed to a file it cannot reach.
bool IsUnreadable(int code) {
  // Extended codes keep the primary code in the low byte: 267 is 0x10B, which gives 11,
  // SQLITE_CORRUPT. SQLITE_ERROR counts as well, because a prefs table without the expected
  // columns fails with it.
  const int primary = code & 0xFF;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR ||
         primary == SQLITE_FORMAT;
}

std::string TimeStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &utc);
  return buffer;
}

// Renames the file and its journal files out of the way; returns the new name or sets `error`.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::string& error) {
  const std::string stem = file.string() + ".unreadable-" + TimeStamp();
  std::filesystem::path target = stem;
  std::error_code ec;
  // The stamp is only exact to the second, so a taken name gets "-2", "-3" and so on; a rename
  // onto an existing file would replace it.
  for (int n = 2; std::filesystem::exists(target, ec); ++n) target = fmt::format("{}-{}", stem, n);
  std::filesystem::rename(file, target, ec);
  if (ec) {
    error = fmt::format("cannot move {} aside: {}", file.string(), ec.message());
    return {};
  }
  // The log can hold commits that are not in the main file yet. It takes the target's name plus
  // the same suffix, where SQLite looks for it, and does not stay behind beside the new save.
  for (const char* suffix : {"-wal", "-shm"}) {
    const std::filesystem::path journal = file.string() + suffix;
    if (std::filesystem::exists(journal, ec)) std::filesystem::rename(journal, target.string() + suffix, ec);
  }
  return target;
}

}  // namespace

// Copies the write-ahead log back into the file, through a connection of its own on a thread of its own.
// The copy is passive: it never waits for the store's writes nor holds them up, and what it cannot copy yet
// waits for the next request. A copy that fails (a full disk) leaves the log as it is, whole.
class PreferenceStore::Checkpointer {
 public:
  explicit Checkpointer(std::filesystem::path file) : file_(std::move(file)), thread_([this] { Run(); }) {}
  ~Checkpointer() {
    {
      // Set under the mutex, so the thread cannot miss it between testing the condition and
      // falling asleep. The join below then waits for a copy in progress.
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }
  Checkpointer(const Checkpointer&) = delete;
  Checkpointer& operator=(const Checkpointer&) = delete;

  // Requests do not add up: three made during one copy set the same flag and lead to one more
  // copy.
  void Request() {
    {
      std::lock_guard lock(mutex_);
      requested_ = true;
    }
    wake_.notify_one();
  }

 private:
  void Run() {
    sqlite3* db = nullptr;
    // This connection is opened, used and closed on this thread alone, so it can do without
    // SQLite's own mutex.
    if (sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) ==
        SQLITE_OK) {
      // A first read opens the log, which a checkpoint alone would not.
      Exec(db, "PRAGMA synchronous=NORMAL");
      Exec(db, "SELECT count(*) FROM sqlite_master");
    }
    std::unique_lock lock(mutex_);
    while (true) {
      wake_.wait(lock, [this] { return stop_ || requested_; });
      // Stopping wins over a waiting request.
      if (stop_) break;
      requested_ = false;
      // Released during the copy, so that Request, called from within a commit, does not wait for
      // the disk.
      lock.unlock();
      sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
      lock.lock();
    }
    lock.unlock();
    sqlite3_close(db);
  }

  std::filesystem::path file_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool requested_ = false;
  bool stop_ = false;
  std::thread thread_;  // last, so that it starts once the rest exists
};

PreferenceStore::PreferenceStore() = default;
PreferenceStore::~PreferenceStore() { Close(); }

// SQLite calls this after a commit with the log's current length, on the committing thread. At 999
// pages nothing happens; from 1000 on, each commit asks for a copy until the log starts over. The
// thread is only created at the first such request. An error returned from here would surface as a
// failure of a commit that had in fact gone through.
int PreferenceStore::OnWalCommit(void* store, sqlite3*, const char*, int pages) {
  auto& self = *static_cast<PreferenceStore*>(store);
  if (pages < kCheckpointPages) return SQLITE_OK;
  if (!self.checkpointer_) self.checkpointer_ = std::make_unique<Checkpointer>(self.folder_ / kFileName);
  self.checkpointer_->Request();
  return SQLITE_OK;
}

std::filesystem::path PreferenceStore::DefaultFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored. Next come HOME, the user's entry in the password
  // database, and at last the current folder.
  if (data && data[0] == '/') return std::filesystem::path(data) / "brick-and-bone";
  const char* home = std::getenv("HOME");
  if (!home || home[0] == '\0') {
    const passwd* user = getpwuid(getuid());
    home = user && user->pw_dir ? user->pw_dir : ".";
  }
  return std::filesystem::path(home) / ".local" / "share" / "brick-and-bone";
}

PreferenceStore& PreferenceStore::Main() {
  // Never destroyed: quitting closes it explicitly, and nothing may run after the log is gone.
  static PreferenceStore* store = new PreferenceStore();
  return *store;
}

StoreOpenResult PreferenceStore::Open(const std::filesystem::path& folder) {
  if (IsOpen()) {
    return {StoreOpenStatus::Failed, fmt::format("the save in {} is already open", folder_.string()), {}};
  }
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    return {StoreOpenStatus::Failed,
            fmt::format("cannot make the save folder {}: {}", folder.string(), ec.message()),
            {}};
  }
  const std::filesystem::path lockPath = folder / kLockName;
  // Close-on-exec keeps a child program from inheriting the descriptor, which would hold the lock
  // after the game has ended.
  const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    return {StoreOpenStatus::Failed,
            fmt::format("cannot open {}: {}", lockPath.string(), std::strerror(errno)),
            {}};
  }
  // The system drops this lock when the process ends, even by a crash, so a lock file left on disk
  // blocks nobody. LOCK_NB answers at once instead of waiting for the other copy.
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Kept before close, which may overwrite errno.
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) {
      return {
          StoreOpenStatus::Locked,
          fmt::format("The save in {} is in use by another running copy of the game. Close that one first.",
                      folder.string()),
          {}};
    }
    return {StoreOpenStatus::Failed,
            fmt::format("cannot lock {}: {}", lockPath.string(), std::strerror(error)),
            {}};
  }
  lockFd_ = fd;
  folder_ = folder;

  StoreOpenResult result = OpenFile(folder / kFileName);
  // A failed open gives the lock back, so Open can be called again; the pending changes are
  // untouched.
  if (!result.Ok()) {
    CloseFile();
    ::close(lockFd_);
    lockFd_ = -1;
  }
  return result;
}

StoreOpenResult PreferenceStore::OpenFile(const std::filesystem::path& file) {
  std::filesystem::path movedAside;
  // The second attempt is for the new file that is started after an unreadable one was moved
  // aside.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    // SQLite usually hands out a connection even when opening fails; it carries the message and
    // still has to be closed, which CloseFile does below.
    int code = sqlite3_open_v2(file.c_str(), &db_, flags, nullptr);
    std::map<std::string, Value, std::less<>> stored;
    if (code == SQLITE_OK) {
      sqlite3_extended_result_codes(db_, 1);
      // Read everything before the first write, so that a file which turns out to be foreign is
      // moved aside exactly as it was found.
      code = Load(stored);
    }
    if (code == SQLITE_OK) {
      sqlite3_stmt* mode = nullptr;
      code = sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &mode, nullptr);
      if (code == SQLITE_OK && (code = sqlite3_step(mode)) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(mode, 0));
        if (!name || std::strcmp(name, "wal") != 0) {
          Log::Warning(fmt::format("the save {} runs without write-ahead logging", file.string()));
        } else {
          // In place of the copy that SQLite makes inside the commit that fills the log.
          sqlite3_wal_hook(db_, &PreferenceStore::OnWalCommit, this);
        }
        code = SQLITE_OK;
      }
      sqlite3_finalize(mode);
    }
    // In write-ahead mode NORMAL syncs at checkpoints instead of at each commit: a power cut can
    // cost the latest commits but does not corrupt the file.
    if (code == SQLITE_OK && !Exec(db_, "PRAGMA synchronous=NORMAL")) code = sqlite3_extended_errcode(db_);
    if (code == SQLITE_OK && !Exec(db_, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)")) {
      code = sqlite3_extended_errcode(db_);
    }
    if (code == SQLITE_OK) {
      // Prepared after the table exists, as preparing would fail without it, and reused by every
      // commit.
      code = sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", -1, &upsert_,
                                nullptr);
    }
    if (code == SQLITE_OK)
      code = sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &delete_, nullptr);

    if (code == SQLITE_OK) {
      // Writes made before opening go on top of what the file holds.
      if (clearPending_) stored.clear();
      // Only the map is brought up to date; pending_ stays for the next Commit to write. With a=1
      // and b=2 in the file, a DeleteAll and SetInt("b", 3) made before opening leave just b=3.
      for (const auto& [key, value] : pending_) {
        if (value) {
          stored.insert_or_assign(key, *value);
        } else {
          stored.erase(key);
        }
      }
      values_ = std::move(stored);
      return {StoreOpenStatus::Opened, {}, movedAside};
    }

    // Read before CloseFile, because the message belongs to the connection.
    const std::string reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    CloseFile();
    // Only an existing file with unreadable content is moved aside. A busy file, missing rights or
    // a full disk leave the save where it is.
    if (attempt > 0 || !IsUnreadable(code) || !std::filesystem::exists(file)) {
      return {StoreOpenStatus::Failed, fmt::format("cannot open the save {}: {}", file.string(), reason), {}};
    }
    std::string error;
    movedAside = MoveAside(file, error);
    if (movedAside.empty()) return {StoreOpenStatus::Failed, error, {}};
    Log::Error(fmt::format("The save {} cannot be read ({}). It was moved to {} and a new save was started.",
                           file.string(), reason, movedAside.string()));
  }
  return {StoreOpenStatus::Failed, "unreachable", {}};
}

int PreferenceStore::Load(std::map<std::string, Value, std::less<>>& stored) {
  sqlite3_stmt* statement = nullptr;
  // The first read of the file: a foreign file fails here.
  int code =
      sqlite3_prepare_v2(db_, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'",
                         -1, &statement, nullptr);
  if (code == SQLITE_OK) code = sqlite3_step(statement);
  const bool hasTable = code == SQLITE_ROW && sqlite3_column_int(statement, 0) > 0;
  sqlite3_finalize(statement);
  // A count always yields a row, so any other code is an error.
  if (code != SQLITE_ROW) return code;
  // A new file has no table yet and loads as empty.
  if (!hasTable) return SQLITE_OK;

  code = sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs", -1, &statement, nullptr);
  while (code == SQLITE_OK && (code = sqlite3_step(statement)) == SQLITE_ROW) {
    // Set back to OK so that the loop goes on, also after `continue`; it ends with SQLITE_DONE or
    // an error in `code`.
    code = SQLITE_OK;
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    // SQLite allows NULL in a TEXT primary key.
    if (!key) continue;
    if (sqlite3_column_type(statement, 1) == SQLITE_INTEGER) {
      stored.insert_or_assign(key, sqlite3_column_int64(statement, 1));
    } else {
      // Anything but an integer is read as text. The text is fetched before its length because
      // fetching may convert the value, and the length keeps zero bytes inside it.
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
      stored.insert_or_assign(key, std::string(text ? text : "", sqlite3_column_bytes(statement, 1)));
    }
  }
  sqlite3_finalize(statement);
  return code == SQLITE_DONE ? SQLITE_OK : code;
}

void PreferenceStore::CloseFile() {
  // The order matters: the background connection goes first, so that closing db_ closes the last
  // one, at which SQLite copies the log back and removes it. The statements go before the
  // connection, since sqlite3_close refuses while one is left.
  checkpointer_.reset();
  sqlite3_finalize(upsert_);
  sqlite3_finalize(delete_);
  upsert_ = delete_ = nullptr;
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

void PreferenceStore::Close() {
  if (!IsOpen()) return;
  if (!Commit()) {
    Log::Error(fmt::format("{} changes to the save in {} are lost: the last commit failed", pending_.size(),
                           folder_.string()));
  }
  // The database is closed before the lock is released, so another copy of the game cannot open it
  // in between.
  CloseFile();
  ::close(lockFd_);
  lockFd_ = -1;
  values_.clear();
}

const PreferenceStore::Value* PreferenceStore::Find(std::string_view key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

bool PreferenceStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

std::vector<std::string> PreferenceStore::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : values_) keys.push_back(key);
  return keys;
}

// A key that holds an integer gives the fallback; numbers are not turned into text.
std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
  const Value* value = Find(key);
  const auto* text = value ? std::get_if<std::string>(value) : nullptr;
  return text ? *text : std::string(fallback);
}

int32_t PreferenceStore::GetInt(std::string_view key, int32_t fallback) const {
  const Value* value = Find(key);
  const auto* number = value ? std::get_if<int64_t>(value) : nullptr;
  // A stored number outside the 32-bit range, such as 3000000000, gives the fallback and is not
  // cut down.
  if (!number || *number < std::numeric_limits<int32_t>::min() ||
      *number > std::numeric_limits<int32_t>::max()) {
    return fallback;
  }
  return static_cast<int32_t>(*number);
}

void PreferenceStore::Write(std::string_view key, std::optional<Value> value) {
  if (value) {
    // Copied here, because the same value is moved into pending_ below.
    values_.insert_or_assign(std::string(key), *value);
  } else if (const auto it = values_.find(key); it != values_.end()) {
    values_.erase(it);
  }
  // One note per key, the last change winning: setting a key twice and then deleting it leaves a
  // single deletion, held as an empty optional. A deletion is noted even if the key is not in
  // memory, since before opening the file may still hold it.
  const auto it = pending_.find(key);
  if (it != pending_.end()) {
    it->second = std::move(value);
  } else {
    pending_.emplace(std::string(key), std::move(value));
  }
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  Write(key, Value(std::string(value)));
}

void PreferenceStore::SetInt(std::string_view key, int32_t value) { Write(key, Value(int64_t{value})); }

void PreferenceStore::DeleteKey(std::string_view key) { Write(key, std::nullopt); }

void PreferenceStore::DeleteAll() {
  values_.clear();
  // Earlier notes are moot once the table is emptied. Later writes are noted again and applied
  // after the emptying.
  pending_.clear();
  clearPending_ = true;
}

bool PreferenceStore::TryCommit(std::string& error) {
  const auto fail = [&] {
    // Taken first, as ROLLBACK would replace the message. After a failed BEGIN, or an error at
    // which SQLite rolled back by itself, no transaction is open and ROLLBACK is skipped.
    error = sqlite3_errmsg(db_);
    if (!sqlite3_get_autocommit(db_)) Exec(db_, "ROLLBACK");
    return false;
  };
  // Takes the write lock up front, so a conflict shows before anything is written.
  if (!Exec(db_, "BEGIN IMMEDIATE")) return fail();
  if (clearPending_ && !Exec(db_, "DELETE FROM prefs")) return fail();
  for (const auto& [key, value] : pending_) {
    sqlite3_stmt* statement = value ? upsert_ : delete_;
    sqlite3_reset(statement);
    // SQLITE_STATIC makes SQLite read the strings in place; pending_ does not change before the
    // step, and the bindings are cleared after it.
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (value) {
      if (const auto* text = std::get_if<std::string>(&*value)) {
        sqlite3_bind_text(statement, 2, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
      } else {
        sqlite3_bind_int64(statement, 2, std::get<int64_t>(*value));
      }
    }
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (code != SQLITE_DONE) return fail();
  }
  if (!Exec(db_, "COMMIT")) return fail();
  return true;
}

bool PreferenceStore::Commit() {
  // With nothing to write this succeeds even on a closed store; with changes waiting, a closed
  // store answers false and keeps them.
  if (!HasPendingChanges()) return true;
  if (!IsOpen()) return false;
  std::string error;
  if (!TryCommit(error)) {
    // Logged once per run of failures, not at each retry.
    if (!failing_) {
      Log::Error(fmt::format("Saving to {} failed ({}); the changes are kept and tried again next frame.",
                             folder_.string(), error));
    }
    failing_ = true;
    return false;
  }
  if (failing_) Log::Info(fmt::format("Saving to {} works again.", folder_.string()));
  failing_ = false;
  // Forgotten only now; a failed attempt was rolled back as a whole, so the next one writes the
  // full set again.
  pending_.clear();
  clearPending_ = false;
  return true;
}

}  // namespace engine
