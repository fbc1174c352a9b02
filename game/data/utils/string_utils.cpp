/*
 * Divides the magnitude by 1000 until it falls below 1000 or the last suffix is reached, then
 * restores the sign: -1234567 takes two steps and reads "-1.23M".
 */
#include "game/data/utils/string_utils.h"

#include <cmath>

#include "platform/text/number_format.h"

namespace Games::Scripts::Utils::Extension {

std::string StringUtils::FormatMoney(double value) {
  using engine::NumberCulture;
  using engine::NumberFormat;
  if (!std::isfinite(value)) return "0";
  double a = std::fabs(value);
  if (a < 1000) return NumberFormat::Format(value, "0.##", NumberCulture::Invariant());
  int i = 0;
  while (a >= 1000 && i < 11) {
    ++i;
    a /= 1000;
  }
  return NumberFormat::Format(std::copysign(a, value), "0.00", NumberCulture::Invariant()) + Suffixes[i];
}

}  // namespace Games::Scripts::Utils::Extension
