// The showcase's items: one of each rarity, in rarity order, each with its own icon and name.
#pragma once

#include "scenes/kit/palette.h"

namespace scenes::kit {

struct KitItem {
  const char* icon;
  const char* name;
  const char* rarityName;
  int rarity;
  int level;
};

inline constexpr KitItem kKitItems[kRarityCount] = {
    {"weapon_katana", "Katana", "Common", 0, 3},
    {"helmet_viking", "Viking Helm", "Uncommon", 1, 5},
    {"armor_chain", "Chain Mail", "Rare", 2, 8},
    {"gloves_gauntlet", "Steel Gauntlet", "Epic", 3, 12},
    {"shoe_wingfoot", "Winged Boots", "Legendary", 4, 15},
    {"ring_fire", "Ring of Flames", "Mythic", 5, 18},
    {"necklace_emerald", "Emerald Choker", "Artifact", 6, 21},
    {"belt_plated", "Plated Girdle", "Ancient", 7, 24},
    {"backpack_quiver", "Hunter Quiver", "Immortal", 8, 27},
    {"wing_angel", "Angel Wings", "Divine", 9, 30},
};

}  // namespace scenes::kit
