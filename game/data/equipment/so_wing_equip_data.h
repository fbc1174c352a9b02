// A wing: a tier of the wing catalogue whose health and attack compound with its level.
#pragma once

#include "game/data/equipment/so_base_equip_data.h"

namespace Games {

class SOWingEquipData : public SOBaseEquipData {
 public:
  int TierIndex = 0;

  // A sub-stat keeps its value; Hp and Atk are Value x (1 + statPerLevel) ^ level; any other stat keeps
  // its value.
  float GetScaledStatValue(const StatData* stat, int logicLevel) const override;
  std::string GetNameEquipText() const override;

 private:
  float statPerLevel = 0.02f;

  BOOST_DESCRIBE_CLASS(SOWingEquipData, (SOBaseEquipData), (TierIndex), (), (statPerLevel))
};

}  // namespace Games
