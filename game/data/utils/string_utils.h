// The game's short number text, shown on stats, counters, the experience bar, power and damage numbers.
#pragma once

#include <cstdint>
#include <string>

namespace Games::Scripts::Utils::Extension {

class StringUtils {
 public:
  static constexpr const char* Suffixes[12] = {"",   "K",  "M",  "B",  "T",  "Qa",
                                               "Qi", "Sx", "Sp", "Oc", "No", "Dc"};

  // Below 1000: at most two decimals ("12.5"); from 1000: two decimals and a suffix, one per power of 1000
  // up to "Dc" ("1.23K", "1000.00Dc" for 1e36). Not a number and the infinities read "0".
  static std::string FormatMoney(double value);
  static std::string FormatMoney(float value) { return FormatMoney(static_cast<double>(value)); }
  static std::string FormatMoney(int32_t value) { return FormatMoney(static_cast<double>(value)); }
  static std::string FormatMoney(int64_t value) { return FormatMoney(static_cast<double>(value)); }
};

}  // namespace Games::Scripts::Utils::Extension
