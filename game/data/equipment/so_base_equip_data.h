// An item configuration: everything about an item but its level. One subclass per slot; tables name the
// subclass of a row in "kind".
#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "game/data/equipment/equip_rarity_type.h"
#include "game/data/equipment/equip_slot_type.h"
#include "game/data/equipment/stat_data.h"

namespace Games {

class SOBaseEquipData {
 public:
  static constexpr int MinLogicLevel = 0;
  static constexpr int MaxLogicLevel = 99;

  // Unique within a slot and rarity.
  std::string Id;
  std::string DisplayName;
  EquipSlotType SlotType = EquipSlotType::Helmet;
  EquipRarityType RarityType = EquipRarityType::Common;
  // Sprite ids: the icon, and the look of the item on the hero (empty where the slot does not show).
  std::string IconSprite;
  std::string SpriteVisualUnit;
  // At level 0, in display order.
  std::vector<StatData> Stats;

  virtual ~SOBaseEquipData() = default;

  static int ClampLogicLevel(int level);
  // 1 below 0, level + 1 for 0..98, 100 from 99 up.
  static int ToDisplayLevel(int level);

  // Value + growth x level (level clamped to 0..99), the growth coming from the catalogue's growth table.
  virtual float GetScaledStatValue(const StatData* stat, int logicLevel) const;
  virtual std::string GetNameEquipText() const;
  // One line per main stat: its shown name, "+", its value text; joined with "\n".
  virtual std::string GetBaseStatText(int logicLevel) const;
  // One line per sub-stat: "+", its value text, its shown name; joined with "\n".
  virtual std::string GetSubStatText(int logicLevel) const;
  // A percentage as "{0:F2}%", any other value in the game's short number format.
  virtual std::string GetStatPercentText(bool IsPercent, float value) const;

 private:
  std::string StatLines(int logicLevel, bool subStats) const;

  BOOST_DESCRIBE_CLASS(SOBaseEquipData, (),
                       (Id, DisplayName, SlotType, RarityType, IconSprite, SpriteVisualUnit, Stats), (), ())
};

// The slots whose items add nothing to the base.
class SOHelmetEquipData : public SOBaseEquipData {
  BOOST_DESCRIBE_CLASS(SOHelmetEquipData, (SOBaseEquipData), (), (), ())
};
class SONecklaceEquipData : public SOBaseEquipData {
  BOOST_DESCRIBE_CLASS(SONecklaceEquipData, (SOBaseEquipData), (), (), ())
};
class SORingEquipData : public SOBaseEquipData {
  BOOST_DESCRIBE_CLASS(SORingEquipData, (SOBaseEquipData), (), (), ())
};
class SOBackpackEquipData : public SOBaseEquipData {
  BOOST_DESCRIBE_CLASS(SOBackpackEquipData, (SOBaseEquipData), (), (), ())
};
class SOGlovesEquipData : public SOBaseEquipData {
  BOOST_DESCRIBE_CLASS(SOGlovesEquipData, (SOBaseEquipData), (), (), ())
};
class SOArmorEquipData : public SOBaseEquipData {
  BOOST_DESCRIBE_CLASS(SOArmorEquipData, (SOBaseEquipData), (), (), ())
};
class SOBeltEquipData : public SOBaseEquipData {
  BOOST_DESCRIBE_CLASS(SOBeltEquipData, (SOBaseEquipData), (), (), ())
};
class SOShoeEquipData : public SOBaseEquipData {
  BOOST_DESCRIBE_CLASS(SOShoeEquipData, (SOBaseEquipData), (), (), ())
};

}  // namespace Games
