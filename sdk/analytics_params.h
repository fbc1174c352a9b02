// Text parameters of an analytics event, in the order they are sent. A value may be missing; whoever
// sends the event says what a missing value becomes.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Korvex::SDK {

using AnalyticsParams = std::vector<std::pair<std::string, std::optional<std::string>>>;

}  // namespace Korvex::SDK
