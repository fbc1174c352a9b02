/*
 * Formats each event as a JSON line, appends it to a file in the save folder and, when asked to,
 * also keeps it in memory. The file is opened anew for each line, so a change of folder takes
 * effect with the next event.
 */
#include "platform/services/event_log.h"

#include <fstream>
#include <system_error>
#include <utility>

#include "platform/base/log.h"
#include "platform/json/json_writer.h"
#include "platform/storage/preference_store.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
struct State {
  bool keepUnread = false;
  std::vector<std::string> unread;
  bool writeFailed = false;  // logged once until a write succeeds again
};

State& S() {
  static State state;
  return state;
}

void WriteLine(const std::string& line) {
  const fs::path file = EventLog::File();
  if (file.empty()) return;
  State& s = S();
  std::error_code ec;
  // A missing file counts as size 0, so it is never moved.
  const uintmax_t size = fs::exists(file, ec) ? fs::file_size(file, ec) : 0;
  // The extra 1 is the newline. With 1048500 bytes in the file, a line of 75 still fits exactly,
  // while one of 76 moves the file first.
  if (!ec && size > 0 && size + line.size() + 1 > EventLog::MaxBytes)
    fs::rename(file, file.parent_path() / EventLog::OldFileName, ec);
  // Binary mode keeps the newline a single byte on Windows too, as the size check assumes.
  std::ofstream out(file, std::ios::app | std::ios::binary);
  out << line << '\n';
  // A buffered write may fail only when flushed, so the stream is tested after this.
  out.flush();
  if (!out) {
    if (!s.writeFailed) Log::Warning("Analytics events cannot be written to " + file.string());
    s.writeFailed = true;
    return;
  }
  s.writeFailed = false;
}
}  // namespace

std::string EventLog::Line(std::string_view service, std::string_view name, const EventParams& params) {
  JsonWriter writer;
  writer.BeginObject();
  writer.Key("service");
  writer.String(service);
  writer.Key("name");
  writer.String(name);
  writer.Key("params");
  writer.BeginObject();
  for (const EventParam& param : params) {
    writer.Key(param.name);
    if (const auto* text = std::get_if<std::string>(&param.value))
      writer.String(*text);
    else if (const auto* integer = std::get_if<int64_t>(&param.value))
      writer.Int(*integer);
    else
      writer.Double(std::get<double>(param.value));
  }
  writer.EndObject();
  writer.EndObject();
  return writer.Take();
}

void EventLog::Append(std::string_view service, std::string_view name, const EventParams& params) {
  std::string line = Line(service, name, params);
  WriteLine(line);
  State& s = S();
  // Kept even when the write was skipped or failed; the line is moved only now because WriteLine
  // needed it.
  if (s.keepUnread) s.unread.push_back(std::move(line));
}

fs::path EventLog::File() {
  const fs::path& folder = PreferenceStore::Main().Folder();
  return folder.empty() ? fs::path() : folder / FileName;
}

void EventLog::KeepUnread() { S().keepUnread = true; }

std::vector<std::string> EventLog::TakeUnread() {
  std::vector<std::string> lines;
  // The swap empties the shared list, so each line is handed out once.
  lines.swap(S().unread);
  return lines;
}

}  // namespace engine
