// A mining tool pack of the shop: uses of a mining tool for gems. Its button stays selected whatever the
// balance; a press without the gems answers with a toast.
#pragma once

#include <vector>

#include "game/screens/shop/exchange_shop_pack.h"

namespace Games {

class ResourcesExchangeShopPack : public ExchangeShopPack {
 public:
  const ExchangeShopPackInfo* packInfo = nullptr;
  // Nothing drives these two.
  engine::Ref<engine::Text> timeToResetTxt;
  engine::Ref<engine::Object> notifyObj;

  int priceExchange() const { return packInfo ? packInfo->priceExchange : 0; }
  bool CanExchange() const;

  // Another description than a tool pack binds none.
  void Init(ShopPackData data) override;
  void ShowView() override;
  void OnBuyPack() override;
  void OnBuySuccess() override;
  void OnCurrencyValueChange(float) override {}
};

// The tool packs in the order of the tool pack table.
class ResourcesListExchangePack : public engine::Component {
 public:
  std::vector<engine::Ref<ResourcesExchangeShopPack>> ResourcesExchangePacks;

  void Init();

 protected:
  void OnEnable() override { Init(); }
};

}  // namespace Games
