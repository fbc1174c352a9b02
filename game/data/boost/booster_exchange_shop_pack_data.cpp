#include "game/data/boost/booster_exchange_shop_pack_data.h"

#include "core/config_assets.h"
#include "platform/text/text_format.h"

namespace Games {

KX_CONFIG_ASSET(BoosterExchangeShopPackData);
// The forge boost's length has no methods of its own; it registers with the pack table it sits beside.
KX_CONFIG_ASSET(SOBoostGameData);

const BoostExchangeShopPackInfo* BoosterExchangeShopPackData::GetPack(std::string_view packId) const {
  if (packId.empty()) return nullptr;
  for (const BoostExchangeShopPackInfo& pack : boostExchangePackInfos)
    if (pack.Id == packId) return &pack;
  return nullptr;
}

std::string BoosterExchangeShopPackData::GetExchangeReward(const BoostExchangeShopPackInfo* pack) {
  return pack ? engine::Format("x{0:0.#} Exp Boost", pack->BaseMultiplier) : std::string();
}

std::string BoosterExchangeShopPackData::TimeExchangeReward(const BoostExchangeShopPackInfo* pack) {
  if (!pack) return {};
  if (pack->PackType == ExpBoosterPackType::Permanent) return "Permanent";
  return engine::Format("{0}m", pack->DurationMinutes());
}

}  // namespace Games
