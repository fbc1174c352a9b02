// A content folder of the test's own, whose resources hold the catalogues the test writes.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/content/content.h"

namespace Korvex::Core::UI::tests {

class TestContent {
 public:
  TestContent() {
    dir_ = std::filesystem::temp_directory_path() / ("bb-ui-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_ / "resources" / "Data");
    engine::Content::Initialize(dir_);
  }
  ~TestContent() { std::filesystem::remove_all(dir_); }

  // Writes `resources/<path>.json`.
  void WriteResource(std::string_view path, std::string_view json) const {
    std::ofstream(dir_ / "resources" / (std::string(path) + ".json")) << json;
  }

 private:
  std::filesystem::path dir_;
};

}  // namespace Korvex::Core::UI::tests
