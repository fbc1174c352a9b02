// The analytics record of the local services: every event an outside service would receive is appended,
// one compact JSON object a line, to `events.jsonl` beside the save:
//   {"service":"firebase","name":"start_level","params":{"level":"1-1"}}
// Parameters keep their order. The file is capped: once a line would carry it past MaxBytes, it moves to
// `events.old.jsonl` (replacing the one before) and a fresh file begins.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// A typed event parameter, as the analytics clients take them.
using ParamValue = std::variant<std::string, int64_t, double>;
struct EventParam {
  std::string name;
  ParamValue value;
};
using EventParams = std::vector<EventParam>;

class EventLog {
 public:
  static constexpr std::string_view FileName = "events.jsonl";
  static constexpr std::string_view OldFileName = "events.old.jsonl";
  static constexpr uintmax_t MaxBytes = 1u << 20;

  // Writes the event's line. Without an open save there is no folder and only the unread lines keep it.
  static void Append(std::string_view service, std::string_view name, const EventParams& params);
  static std::string Line(std::string_view service, std::string_view name, const EventParams& params);
  // The file beside the save, or empty while no save is open.
  static std::filesystem::path File();

  // From this call on, appended lines are also kept until TakeUnread hands them out; the playtest
  // driver reads them so. Without it nothing is held in memory.
  static void KeepUnread();
  static std::vector<std::string> TakeUnread();
};

}  // namespace engine
