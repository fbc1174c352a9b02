// The equipment catalogue: every item configuration by slot, the slots the forge may roll, the wing tiers,
// and the stat growth table.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/scriptable_object_singleton.h"
#include "game/data/equipment/so_base_equip_data.h"
#include "game/data/equipment/so_config_level_equip_data.h"
#include "game/data/equipment/so_wing_equip_data.h"

namespace Games {

class SOEquimentGameData : public Korvex::Core::ScriptableObjectSingleton<SOEquimentGameData> {
 public:
  // Defined beside the class's registration, so that every user links it in.
  static SOEquimentGameData* Instance();

  struct LstEquipSlotType {
    Games::EquipSlotType EquipSlotType = Games::EquipSlotType::Helmet;
    // Configurations are shared by identity: their addresses stay put while lists grow.
    std::optional<std::vector<std::shared_ptr<SOBaseEquipData>>> SOEquipDatas;
  };

  std::vector<std::shared_ptr<LstEquipSlotType>> LstEquipSlotTypes;
  std::shared_ptr<SOConfigLevelEquipData> ConfigLevelEquip;

  SOEquimentGameData() = default;
  // A copy shares the configurations and builds its own caches.
  SOEquimentGameData(const SOEquimentGameData& other)
      : LstEquipSlotTypes(other.LstEquipSlotTypes), ConfigLevelEquip(other.ConfigLevelEquip) {}
  SOEquimentGameData(SOEquimentGameData&&) = default;
  SOEquimentGameData& operator=(SOEquimentGameData&&) = default;

  // Every present entry but Wing and Armor, in catalogue order; an entry listed twice counts twice.
  const std::vector<std::shared_ptr<LstEquipSlotType>>& LstEquipForgeSlotTypes();
  // The slot's entry (the last one listed for it), or null.
  LstEquipSlotType* GetEquipSlotType(Games::EquipSlotType slotType);
  // 0 without a growth table.
  float GetStatGrowthPerLevel(CharacterStatType statType) const;
  // The wing configurations of the first Wing entry, by TierIndex, ties by Id.
  std::vector<SOWingEquipData*> GetWingCatalog();

 private:
  void BuildCaches();

  std::vector<std::shared_ptr<LstEquipSlotType>> _cacheLstForgeEquipSlotType;
  std::optional<std::vector<SOWingEquipData*>> _cacheWing;
  std::optional<std::map<Games::EquipSlotType, LstEquipSlotType*>> _cacheDicEquipSlotType;

  BOOST_DESCRIBE_CLASS(SOEquimentGameData, (), (LstEquipSlotTypes, ConfigLevelEquip), (), ())
};
BOOST_DESCRIBE_STRUCT(SOEquimentGameData::LstEquipSlotType, (), (EquipSlotType, SOEquipDatas))

}  // namespace Games
