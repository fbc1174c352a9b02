/*
 * Trades gems for mining tool uses: it charges the price, spawns the flying items at the given
 * position and adds the uses to the mining controller. One overload carries out the trade, and the
 * other wraps it to tell the caller afterwards.
 */
#include "game/data/shop/resources_exchange_shop_pack_data.h"

#include "core/config_assets.h"
#include "game/data/wallet/currency_ctrl.h"
#include "game/mining/mining_controller.h"
#include "game/screens/fly_to/item_move_to_destination_spawner.h"

namespace Games {

KX_CONFIG_ASSET(ResourcesExchangeShopPackData);

void ResourcesExchangeShopPackData::ExchangeResourceByGem(const ExchangeShopPackInfo& packInfo,
                                                          engine::Vec2 pos) {
  CurrencyCtrl::SubtractCurrency(PlayerCurrencyType::Gem, static_cast<float>(packInfo.priceExchange),
                                 "use_gem_in_shop", false);
  // Every tool type other than Drill shows the gold pickaxe, so a further type needs its own case
  // here.
  ItemMoveToDestinationSpawner::SpawnItems(packInfo.MiningToolType == MiningToolType::Drill
                                               ? SpawnItemType::RwMiningDrill
                                               : SpawnItemType::RwMiningGoldPickaxe,
                                           {pos.x, pos.y, 0});
  if (MiningController* mining = MiningController::Instance())
    mining->AddToolUses(packInfo.MiningToolType, packInfo.AmountTool);
}

void ResourcesExchangeShopPackData::ExchangeResourceByGem(const ExchangeShopPackInfo& packInfo,
                                                          const std::function<void()>& onBuySuccess,
                                                          engine::Vec2 pos) {
  // The trade comes first, so a redraw in the callback runs after the uses were handed over. An
  // empty callback is allowed.
  ExchangeResourceByGem(packInfo, pos);
  if (onBuySuccess) onBuySuccess();
}

}  // namespace Games
