// The four display tables in one configuration asset: rarities, stats, mining resources and rewards.
#pragma once

#include <boost/describe/class.hpp>

#include "core/scriptable_object_singleton.h"
#include "game/data/display/so_enum_base.h"

namespace Games {

class SOEnumAllInGameData : public Korvex::Core::ScriptableObjectSingleton<SOEnumAllInGameData> {
 public:
  // Defined beside the class's registration, so that every user links it in.
  static SOEnumAllInGameData* Instance();

  SOEnumRarityData EnumRarityData;
  SOEnumStatData EnumStatData;
  SOEnumMiningResourceData EnumMiningResourceData;
  SOEnumRewardData EnumRewardData;

  BOOST_DESCRIBE_CLASS(SOEnumAllInGameData, (),
                       (EnumRarityData, EnumStatData, EnumMiningResourceData, EnumRewardData), (), ())
};

}  // namespace Games
