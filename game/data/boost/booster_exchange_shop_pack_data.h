// The exp booster packs of the shop, and the forge boost's length per grant.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include "core/scriptable_object_singleton.h"

namespace Games {

enum class ExpBoosterPackType { Temporary = 0, Permanent = 1 };
BOOST_DESCRIBE_ENUM(ExpBoosterPackType, Temporary, Permanent)

enum class ExpBoosterCurrencyType { Gem = 0, Bone = 1, Brick = 2 };
BOOST_DESCRIBE_ENUM(ExpBoosterCurrencyType, Gem, Bone, Brick)

struct BoostExchangeShopPackInfo {
  std::string Id;
  ExpBoosterPackType PackType = ExpBoosterPackType::Temporary;
  float BaseMultiplier = 2;
  int DurationSeconds = 1200;
  int Price = 0;
  ExpBoosterCurrencyType CurrencyType = ExpBoosterCurrencyType::Gem;
  // Granted for a rewarded ad instead of a price.
  bool isByAds = false;

  int DurationMinutes() const { return DurationSeconds <= 0 ? 0 : DurationSeconds / 60; }
};
BOOST_DESCRIBE_STRUCT(BoostExchangeShopPackInfo, (),
                      (Id, PackType, BaseMultiplier, DurationSeconds, Price, CurrencyType, isByAds))

struct BoosterPermanentPackInfo {
  // The factor while the permanent booster pack is owned.
  int PermanentBooster = 2;
};
BOOST_DESCRIBE_STRUCT(BoosterPermanentPackInfo, (), (PermanentBooster))

struct BoosterExchangeShopPackData : Korvex::Core::ScriptableObjectSingleton<BoosterExchangeShopPackData> {
  std::vector<BoostExchangeShopPackInfo> boostExchangePackInfos;
  BoosterPermanentPackInfo boosterPermanentPackInfo;

  const BoostExchangeShopPackInfo* GetPack(std::string_view packId) const;
  const std::vector<BoostExchangeShopPackInfo>& GetAllPacks() const { return boostExchangePackInfos; }
  // "x2 Exp Boost"; empty for no pack.
  static std::string GetExchangeReward(const BoostExchangeShopPackInfo* pack);
  // "Permanent" or "20m"; empty for no pack.
  static std::string TimeExchangeReward(const BoostExchangeShopPackInfo* pack);
};
BOOST_DESCRIBE_STRUCT(BoosterExchangeShopPackData, (), (boostExchangePackInfos, boosterPermanentPackInfo))

struct SOBoostGameData : Korvex::Core::ScriptableObjectSingleton<SOBoostGameData> {
  // Added to the forge boost per grant.
  int BonusDurationSeconds = 300;
};
BOOST_DESCRIBE_STRUCT(SOBoostGameData, (), (BonusDurationSeconds))

}  // namespace Games
