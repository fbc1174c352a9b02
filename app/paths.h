// Where the executables find their content, wherever they are started from.
#pragma once

#include <filesystem>

namespace app {

// `content/` next to the executable when present, else the source tree's.
std::filesystem::path ContentDir();
// The art the build baked (icons, fonts), next to the executable or in its build folder.
std::filesystem::path BakedDir();

}  // namespace app
