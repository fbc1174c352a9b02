// The daily deals of the shop: bundles of rewards, one per kind of deal. The deal's view grants them.
#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include "core/scriptable_object_singleton.h"
#include "game/data/wallet/reward_type.h"

namespace Games {

enum class DailyDealShopPackType { DungeonDealPack = 0, PetDealPack = 1, GemDealPack = 2 };
BOOST_DESCRIBE_ENUM(DailyDealShopPackType, DungeonDealPack, PetDealPack, GemDealPack)

struct DailyDealShopPackInfo {
  Games::DailyDealShopPackType dailyDealShopPackType = Games::DailyDealShopPackType::DungeonDealPack;
  std::string title = "Cloak Deal";
  // Granted in list order; at most MaxRewardCount of them are shown.
  std::vector<RewardData> rewards;
};
BOOST_DESCRIBE_STRUCT(DailyDealShopPackInfo, (), (dailyDealShopPackType, title, rewards))

struct DailyDealShopData : Korvex::Core::ScriptableObjectSingleton<DailyDealShopData> {
  // Reward views of a deal.
  static constexpr int MaxRewardCount = 6;

  std::vector<DailyDealShopPackInfo> packInfos;
};
BOOST_DESCRIBE_STRUCT(DailyDealShopData, (), (packInfos))

}  // namespace Games
