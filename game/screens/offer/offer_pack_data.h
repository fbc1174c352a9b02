// The weapon offer: a one-time pack that gives the player one weapon of the catalogue. The table names the
// weapon by its id; the record remembers whether the offer has been taken.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <boost/describe/class.hpp>

#include "core/scriptable_object_singleton.h"
#include "game/data/equipment/so_weapon_equip_data.h"
#include "game/screens/offer/offer_pack_data_save.h"

namespace Games {

struct WeaponOfferPackData {
  // The id of a weapon of the equipment catalogue.
  std::string equipData;

  // The weapon's configuration, or null when the catalogue has no weapon of that id.
  const SOWeaponEquipData* EquipData() const;
};
BOOST_DESCRIBE_STRUCT(WeaponOfferPackData, (), (equipData))

class OfferPackData : public Korvex::Core::ScriptableObjectSingleton<OfferPackData> {
 public:
  // Defined beside the class's registration, so that every user links it in.
  static OfferPackData* Instance();

  WeaponOfferPackData weaponOfferPackData;

  // Loaded, or made with its defaults and saved, on first use.
  Games::OfferPackDataSave& OfferPackDataSave();
  bool BoughtWeaponPack() { return OfferPackDataSave().boughtWeaponPack; }
  // Marks the offer taken (saved at once), announces it, then calls `onBuySuccess`.
  void BuyPackWeapon(const std::function<void()>& onBuySuccess);

 private:
  std::optional<Games::OfferPackDataSave> _offerPackDataSave;

  BOOST_DESCRIBE_CLASS(OfferPackData, (), (weaponOfferPackData), (), ())
};

}  // namespace Games
