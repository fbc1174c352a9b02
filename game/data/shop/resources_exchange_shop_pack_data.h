// The mining tool packs of the shop: uses of a mining tool for gems.
#pragma once

#include <functional>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/scriptable_object_singleton.h"
#include "game/mining/mining_tool_type.h"
#include "platform/base/math.h"

namespace Games {

struct ExchangeShopPackInfo {
  // Nothing reads it: every tool pack is paid in gems.
  bool isByAds = false;
  // In gems.
  int priceExchange = 0;
  Games::MiningToolType MiningToolType = Games::MiningToolType::Pickaxe;
  int AmountTool = 0;
};
BOOST_DESCRIBE_STRUCT(ExchangeShopPackInfo, (), (isByAds, priceExchange, MiningToolType, AmountTool))

struct ResourcesExchangeShopPackData
    : Korvex::Core::ScriptableObjectSingleton<ResourcesExchangeShopPackData> {
  std::vector<ExchangeShopPackInfo> resourcesExchangePackInfos;

  // Takes the pack's price in gems without checking the balance: the tool pack view asks
  // CurrencyCtrl::IsEnoughGem first. `pos` is the pack view's screen position.
  static void ExchangeResourceByGem(const ExchangeShopPackInfo& packInfo, engine::Vec2 pos);
  // The same, then `onBuySuccess` when given.
  static void ExchangeResourceByGem(const ExchangeShopPackInfo& packInfo,
                                    const std::function<void()>& onBuySuccess, engine::Vec2 pos);
};
BOOST_DESCRIBE_STRUCT(ResourcesExchangeShopPackData, (), (resourcesExchangePackInfos))

}  // namespace Games
