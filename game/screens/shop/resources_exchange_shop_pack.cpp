/*
 * Sells mining tools for gems: the view binds one exchange entry, draws the tool's icon, name and
 * amount, and on a press checks the gems before it makes the exchange. The exchange is a plain
 * call with no callback, so OnBuySuccess follows it directly.
 */
#include "game/screens/shop/resources_exchange_shop_pack.h"

#include "game/data/display/so_enum_all_in_game_data.h"
#include "game/data/wallet/currency_ctrl.h"
#include "game/screens/notify/notify_ui_handler.h"
#include "platform/render/sprites.h"
#include "platform/text/text_format.h"
#include "ui/toast.h"

namespace Games {

namespace {
RewardType RewardOf(MiningToolType tool) {
  switch (tool) {
    case MiningToolType::Drill: return RewardType::MiningDrill;
    case MiningToolType::GoldPickaxe: return RewardType::MiningGoldPickaxe;
    // Pickaxe shares the final return with any value outside the enum, so the function returns a
    // reward type in every case.
    case MiningToolType::Pickaxe: break;
  }
  return RewardType::MiningPickaxe;
}
}  // namespace

bool ResourcesExchangeShopPack::CanExchange() const {
  return CurrencyCtrl::IsEnoughGem(static_cast<float>(priceExchange()));
}

void ResourcesExchangeShopPack::Init(ShopPackData data) {
  const ExchangeShopPackInfo* const* pack = std::get_if<const ExchangeShopPackInfo*>(&data);
  packInfo = pack ? *pack : nullptr;
  ShowView();
}

void ResourcesExchangeShopPack::ShowView() {
  if (!packInfo) return;
  if (priceExchangeTxt)
    priceExchangeTxt->SetValue(engine::Format("<sprite index=0> {0}", packInfo->priceExchange));
  // The card shows which tool and how many uses it holds.
  const SOEnumAllInGameData* display = SOEnumAllInGameData::Instance();
  // The row may be missing. The icon is then left as it is and the text falls back to the amount
  // alone, such as "x5" in place of the name followed by "x5".
  const OneEnumRewardData* row =
      display ? display->EnumRewardData.Get(RewardOf(packInfo->MiningToolType)) : nullptr;
  if (iconImg && row) iconImg->SetSprite(engine::render::Sprites::Get(row->Icon));
  if (rewardExchangeTxt)
    rewardExchangeTxt->SetValue(row ? engine::Format("{0} x{1}", row->DisplayName, packInfo->AmountTool)
                                    : engine::Format("x{0}", packInfo->AmountTool));
  // The button is selected whatever the balance; the gems are checked only at the press.
  if (exchangeBtn) exchangeBtn->SetIsSelect(true);
}

void ResourcesExchangeShopPack::OnBuyPack() {
  if (!packInfo) return;
  // The check must come before the exchange, whose result is not looked at here.
  if (!CanExchange()) {
    Korvex::Core::UI::Toast::Show("You enough gem !", 1.3f);
    return;
  }
  const engine::Vec3 at = GetTransform().Position();
  ResourcesExchangeShopPackData::ExchangeResourceByGem(*packInfo, {at.x, at.y});
  OnBuySuccess();
}

// Nothing on the card depends on the balance, so only the notify signal is sent and no redraw is
// needed.
void ResourcesExchangeShopPack::OnBuySuccess() { NotifyUIHandler::Notify.Dispatch(); }

// Binds entries to views by position, so the order of the views decides which tool each one sells.
void ResourcesListExchangePack::Init() {
  const ResourcesExchangeShopPackData* packs = ResourcesExchangeShopPackData::Instance();
  if (packs) BindShopPacks(packs->resourcesExchangePackInfos, ResourcesExchangePacks);
}

}  // namespace Games
