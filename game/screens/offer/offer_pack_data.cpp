/*
 * Resolves the offered weapon's id against the equipment catalogue and records that the offer was
 * taken. The record is created on first access and then kept in this object, so reads and
 * purchases work on the same instance. Handing over the weapon is left to the callback.
 */
#include "game/screens/offer/offer_pack_data.h"

#include <memory>

#include "core/config_assets.h"
#include "game/data/equipment/so_equiment_game_data.h"
#include "game/data/signals/game_signal.h"

namespace Games {

KX_CONFIG_ASSET(OfferPackData);

OfferPackData* OfferPackData::Instance() { return ScriptableObjectSingleton::Instance(); }

const SOWeaponEquipData* WeaponOfferPackData::EquipData() const {
  SOEquimentGameData* catalogue = SOEquimentGameData::Instance();
  if (equipData.empty() || !catalogue) return nullptr;
  const SOEquimentGameData::LstEquipSlotType* weapons = catalogue->GetEquipSlotType(EquipSlotType::Weapon);
  if (!weapons || !weapons->SOEquipDatas) return nullptr;
  // The first entry with the id ends the search; if it is not an SOWeaponEquipData, the cast
  // yields null.
  for (const std::shared_ptr<SOBaseEquipData>& data : *weapons->SOEquipDatas)
    if (data && data->Id == equipData) return dynamic_cast<const SOWeaponEquipData*>(data.get());
  return nullptr;
}

OfferPackDataSave& OfferPackData::OfferPackDataSave() {
  if (!_offerPackDataSave) _offerPackDataSave = Games::OfferPackDataSave::Create();
  return *_offerPackDataSave;
}

void OfferPackData::BuyPackWeapon(const std::function<void()>& onBuySuccess) {
  // Recorded before the dispatch, so listeners already read the offer as bought.
  OfferPackDataSave().SetBoughtWeaponPack(true);
  GameSignal::UI::OfferPack::OnBoughtWeaponPack.Dispatch();
  if (onBuySuccess) onBuySuccess();
}

}  // namespace Games
