/*
 * Assigns the flag before saving, so the stored record carries the new value.
 */
#include "game/screens/offer/offer_pack_data_save.h"

namespace Games {

void OfferPackDataSave::SetBoughtWeaponPack(bool value) {
  boughtWeaponPack = value;
  Save();
}

}  // namespace Games
