// An exp booster pack of the shop: a temporary multiplier of the loot experience for a rewarded ad or for a
// price in the pack's currency. It shows the multiplier, the duration and, while its booster runs, the
// time left.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/data/boost/boost_controller.h"
#include "game/screens/shop/exchange_shop_pack.h"

namespace Games {

class BoosterExchangeShopPack : public ExchangeShopPack {
 public:
  const BoostExchangeShopPackInfo* packInfo = nullptr;
  engine::Ref<engine::Text> timeToRemainingTxt;
  engine::Ref<engine::Text> timeRewardExchangeText;
  engine::Ref<engine::Object> notifyObj;

  static BoostController* Boost();
  // Whether the balance of the pack's own currency covers its price.
  bool CanExchangeByGem() const;

  // Another description than a booster pack binds none.
  void Init(ShopPackData data) override;
  void ShowView() override;
  void OnBuyPack() override;
  void OnBuySuccess() override;
  void OnCurrencyValueChange(float currentCurrencies) override;
  // Without `seconds`, the controller's time left on the pack's booster.
  void RefreshRemainingTimeText(std::optional<double> seconds = std::nullopt);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnFinalExpMultiplierChanged(bool, float) { ShowView(); }
  void OnBoosterRemainingTimeChanged(const std::string& packId, double seconds);
  void OnBoosterPackStateChanged(const ExpBoosterPackState& state);
};

// The booster packs in the order of the booster table.
class BoosterListExchangePack : public engine::Component {
 public:
  std::vector<engine::Ref<BoosterExchangeShopPack>> boostExchangePacks;

  void Init();

 protected:
  void OnEnable() override { Init(); }
};

}  // namespace Games
