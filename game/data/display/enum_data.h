// The display rows of the enumerations that designers dress in the tables: a shown name and an icon per
// member, plus a few values per enumeration. Sprites are named by their art ids.
#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "game/data/equipment/character_stat_type.h"
#include "game/data/equipment/equip_rarity_type.h"
#include "game/data/wallet/reward_type.h"
#include "game/mining/mining_resource_type.h"
#include "platform/base/math.h"

namespace Games {

template <typename T>
struct EnumData {
  T Type{};
  // Shown as it stands: a name that is joined to other text carries its own spacing.
  std::string DisplayName;
  std::string Icon;

  BOOST_DESCRIBE_CLASS(EnumData, (), (Type, DisplayName, Icon), (), ())
};

struct OneEnumRarityData : EnumData<EquipRarityType> {
  std::string RaritySprite;
  // The item frame.
  std::string RarityBorderSprite;
  // "#RRGGBB".
  std::string Color = "#FFFFFF";

  engine::Color RarityColor() const { return engine::Color::Hex(Color); }

  BOOST_DESCRIBE_CLASS(OneEnumRarityData, (EnumData<EquipRarityType>),
                       (RaritySprite, RarityBorderSprite, Color), (), ())
};

struct OneEnumStatData : EnumData<CharacterStatType> {
  // Shown with two decimals and a percent sign.
  bool IsPercent = false;
  // A sub-stat: kept unscaled by level, listed apart in the stat texts, offered by the auto-forge filter.
  bool IsSub = false;

  BOOST_DESCRIBE_CLASS(OneEnumStatData, (EnumData<CharacterStatType>), (IsPercent, IsSub), (), ())
};

struct OneEnumMiningResourceData : EnumData<MiningResourceType> {
  // The inline icon of the resource in rich text.
  std::string SpriteAsset;

  BOOST_DESCRIBE_CLASS(OneEnumMiningResourceData, (EnumData<MiningResourceType>), (SpriteAsset), (), ())
};

struct OneEnumRewardData : EnumData<RewardType> {
  // The inline icon of the reward in rich text.
  std::string SpriteAsset;

  BOOST_DESCRIBE_CLASS(OneEnumRewardData, (EnumData<RewardType>), (SpriteAsset), (), ())
};

}  // namespace Games
