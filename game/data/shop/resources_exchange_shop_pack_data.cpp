#include "game/data/shop/resources_exchange_shop_pack_data.h"

#include "core/config_assets.h"
#include "game/data/wallet/currency_ctrl.h"

namespace Games {

KX_CONFIG_ASSET(ResourcesExchangeShopPackData);

void ResourcesExchangeShopPackData::ExchangeResourceByGem(const ExchangeShopPackInfo& packInfo,
                                                          engine::Vec2) {
  CurrencyCtrl::SubtractCurrency(PlayerCurrencyType::Gem, static_cast<float>(packInfo.priceExchange),
                                 "use_gem_in_shop", false);
}

void ResourcesExchangeShopPackData::ExchangeResourceByGem(const ExchangeShopPackInfo& packInfo,
                                                          const std::function<void()>& onBuySuccess,
                                                          engine::Vec2 pos) {
  ExchangeResourceByGem(packInfo, pos);
  if (onBuySuccess) onBuySuccess();
}

}  // namespace Games
