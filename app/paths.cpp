#include "app/paths.h"

#include <system_error>

namespace app {

namespace fs = std::filesystem;

namespace {
fs::path ExecutableDir() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path() : exe.parent_path();
}

// The first folder that holds `marker`; a build folder also has a folder named like the content's.
fs::path FirstHolding(std::initializer_list<fs::path> candidates, const char* marker) {
  std::error_code ec;
  for (const fs::path& p : candidates)
    if (!p.empty() && fs::exists(p / marker, ec)) return p;
  return *candidates.begin();
}
}  // namespace

fs::path ContentDir() {
  return FirstHolding({ExecutableDir() / "content", fs::path(BB_CONTENT_DIR)}, "catalog.json");
}

fs::path BakedDir() { return FirstHolding({ExecutableDir() / "baked", fs::path(BB_BAKED_DIR)}, "art"); }

}  // namespace app
