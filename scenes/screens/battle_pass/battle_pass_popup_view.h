// The battle pass popup and its row: the stage of each milestone with a mark once the campaign has
// reached it, then the free and the premium track items, each a card that claims its rewards.
#pragma once

namespace scenes::screens {

inline constexpr const char* kBattlePassRowTemplate = "GroupRewardBattlePassView";

// Registers "BattlePassPopup" and its row.
void RegisterBattlePassTemplates();

}  // namespace scenes::screens
