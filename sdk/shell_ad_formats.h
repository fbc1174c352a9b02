// The formats of the networks that start nothing (MAX, LevelPlay): they keep a format's shape and never
// offer an ad. The banner shell asks only for the All floor and answers from a loaded flag that nothing sets.
#pragma once

#include <map>
#include <string>

#include "sdk/base_ad_format.h"

namespace Korvex::SDK {

template <typename Interface>
class ShellFullScreenAd : public BaseAdFormat, public virtual Interface {
 public:
  ShellFullScreenAd(AdUnitConfig config, AdUnitType type, std::string networkName)
      : BaseAdFormat(std::move(config), type, std::move(networkName)) {}
  bool IsAvailable(const std::string&) override { return false; }
  void Show(const std::string&, AdCallback, AdCallback) override {}

 protected:
  void RequestAdInternal(const std::string&, const std::string&, EcpmFloor) override {}
};

class ShellBannerAd : public BaseAdFormat, public virtual IBannerAd {
 public:
  ShellBannerAd(AdUnitConfig config, std::string networkName)
      : BaseAdFormat(std::move(config), AdUnitType::Banner, std::move(networkName)) {}
  void Load(const std::string& where) override { LoadByFloor(where, EcpmFloor::All); }
  bool IsAvailable(const std::string& where) override {
    auto it = loaded_.find(UnitAt(where, EcpmFloor::All));
    return it != loaded_.end() && it->second;
  }
  void Show(const std::string&) override {}
  void Hide(const std::string&) override {}
  void Restore(const std::string&) override {}

 protected:
  void RequestAdInternal(const std::string&, const std::string&, EcpmFloor) override {}

 private:
  std::map<std::string, bool> loaded_;
};

}  // namespace Korvex::SDK
