// Maps a stored item back to its configuration in the equipment catalogue. Holds no state.
#pragma once

#include "core/mono_singleton.h"
#include "game/data/equipment/equipment_model_data.h"
#include "game/data/equipment/so_equiment_game_data.h"
#include "game/data/equipment/so_weapon_equip_data.h"
#include "game/data/equipment/so_wing_equip_data.h"

namespace Games {

class EquimentController : public Korvex::Core::MonoSingleton<EquimentController> {
 public:
  SOEquimentGameData* sOEquimentGameData() const { return SOEquimentGameData::Instance(); }

  // The first configuration of the item's slot with the item's rarity and exactly its id; null for no item,
  // no catalogue entry or no configuration list.
  SOBaseEquipData* GetBaseEquipData(const EquipmentModelData* mode) const;
  SOWeaponEquipData* GetWeaponEquipData(const EquipmentModelData* model) const;
  SOWingEquipData* GetWingEquipData(const EquipmentModelData* model) const;
};

}  // namespace Games
