// The two persisted remove-ads flags: "remove_inter" turns interstitials off, "remove_all_ads" turns off
// banners, interstitials, app-open and native full-screen ads. Rewarded ads are never affected. Nothing in
// the game writes them.
#pragma once

#include <string_view>

#include "core/setting_var.h"
#include "core/singleton.h"

namespace Korvex::Core {

class RemoveAdsSetting : public Singleton<RemoveAdsSetting> {
 public:
  static constexpr std::string_view RemoveInter = "remove_inter";
  static constexpr std::string_view RemoveAllAds = "remove_all_ads";

  BooleanVar IsRemoveInter{std::string(RemoveInter), false};
  BooleanVar IsRemoveAllAds{std::string(RemoveAllAds), false};

 private:
  friend class Singleton<RemoveAdsSetting>;
  RemoveAdsSetting() = default;
};

}  // namespace Korvex::Core
