/*
 * Sums a list's leading elements and holds the generator and error log that the header's templates
 * call.
 */
#include "core/list_collection_extension.h"

#include <cmath>

#include "core/kx_logger.h"
#include "platform/base/clock.h"

namespace Korvex::Core {

int ListCollectionExtension::SumRange(const std::vector<int>& list, int index) {
  if (index <= 0) return 0;
  if (list.size() < static_cast<size_t>(index)) {
    LogError("index out list");
    return 0;
  }
  // Unsigned addition wraps where signed overflow would be undefined: {2147483647, 1} with index 2
  // gives -2147483648.
  uint32_t sum = 0;
  for (int i = 0; i < index; ++i) sum += static_cast<uint32_t>(list[i]);
  return static_cast<int>(sum);
}

std::mt19937& ListCollectionExtension::Rng() {
  // The remainder keeps the milliseconds within uint32_t, since converting a larger double is
  // undefined.
  static std::mt19937 rng(
      static_cast<uint32_t>(std::fmod(engine::Clock::UnixSeconds() * 1000.0, 4294967296.0)));
  return rng;
}

void ListCollectionExtension::LogError(std::string_view message) { KXLogger::Error(Tag, message); }

}  // namespace Korvex::Core
