// The common base of the shop's pack views: bound to one pack description, drawn from it, and acting on
// its button. A description is one of the shop tables' pack entries, which live as long as the game.
#pragma once

#include <cstddef>
#include <variant>
#include <vector>

#include "game/data/boost/booster_exchange_shop_pack_data.h"
#include "game/data/shop/gem_shop_data.h"
#include "game/data/shop/resources_exchange_shop_pack_data.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace Games {

using ShopPackData = std::variant<std::monostate, const BoostExchangeShopPackInfo*,
                                  const ExchangeShopPackInfo*, const GemShopPackInfo*>;

class BaseShopPack : public engine::Component {
 public:
  // Binds the view to its pack and draws it.
  virtual void Init(ShopPackData data) = 0;
  // Redraws from the bound pack.
  virtual void ShowView() = 0;
  // The pack's button.
  virtual void OnBuyPack() = 0;
  // After the pack has been granted.
  virtual void OnBuySuccess() = 0;
};

// Binds view i to pack i for the indices that both lists have; the views beyond the packs are hidden.
template <typename Pack, typename View>
void BindShopPacks(const std::vector<Pack>& packs, const std::vector<engine::Ref<View>>& views) {
  for (size_t i = 0; i < views.size(); ++i) {
    View* view = views[i].Get();
    if (!view) continue;
    const bool bound = i < packs.size();
    view->Owner().SetActive(bound);
    if (bound) view->Init(ShopPackData(&packs[i]));
  }
}

}  // namespace Games
