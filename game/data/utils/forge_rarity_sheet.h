// Reading the forge's authoring sheet: a title line, a header row that names a weight column per rarity
// ("Common", "Level Equipment Rare", ...), then "Tổng" and a level-range column per rarity, and one row per
// forge level with its loot experience ("1.200") in the third cell, its weights in percent and its ranges
// of shown item levels ("1-10", "<= 30", "> 90", blank for all).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/forge/forge_equip_rarity_weight.h"

namespace Games::SheetText {

// The sheet's rows, level 0 first; else false with the reason in `error`.
bool ParseForgeRaritySheet(std::string_view text, std::vector<ForgeEquipRarityWeight>& rows,
                           std::string& error);

}  // namespace Games::SheetText
