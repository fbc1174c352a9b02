// The weapon offer's record: whether the weapon offer pack has been granted.
#pragma once

#include <string>

#include "core/base_data_save.h"

namespace Games {

class OfferPackDataSave : public Korvex::Core::BaseDataSave<OfferPackDataSave> {
 public:
  bool boughtWeaponPack = false;

  std::string Key() const override { return "pl_offer_pack_data"; }
  std::string TypeName() const override { return "OfferPackDataSave"; }

  // Stores the value and saves the record at once.
  void SetBoughtWeaponPack(bool value);

 protected:
  void InitDefault() override { boughtWeaponPack = false; }
  void InitHasKey() override {}

  KX_DATA_SAVE(OfferPackDataSave, boughtWeaponPack)
};

}  // namespace Games
