// Captures the engine log of a test: each entry with its kind, in order.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/log.h"

class LoggedLines {
 public:
  LoggedLines() {
    previous_ = engine::Log::SetSink([this](engine::LogKind kind, std::string_view line) {
      entries.emplace_back(kind, std::string(line));
    });
  }
  ~LoggedLines() { engine::Log::SetSink(previous_); }

  std::vector<std::string> Of(engine::LogKind kind) const {
    std::vector<std::string> out;
    for (auto& [k, line] : entries)
      if (k == kind) out.push_back(line);
    return out;
  }

  std::vector<std::pair<engine::LogKind, std::string>> entries;

 private:
  engine::Log::Sink previous_;
};
