// The storage keys and plain numbers of the player model.
#pragma once

#include <string_view>

namespace Games::Scripts::Model {

struct Constant {
  static constexpr std::string_view CurrencyKey = "s_c_key";
  static constexpr std::string_view ResourcesKey = "resources_key";
  static constexpr std::string_view SoundKey = "sk";
  static constexpr std::string_view MusicKey = "mk";
  static constexpr float SpeedBase = 1.0f;
  static constexpr float Zero = 0.0f;
  static constexpr float One = 1.0f;
  static constexpr std::string_view REMOVE_ADS_INTER = "zz_c_tvv";
};

}  // namespace Games::Scripts::Model
