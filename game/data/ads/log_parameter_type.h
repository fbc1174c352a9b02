// The game's standard analytics parameters: "level" (campaign level-wave) and "level_rarity" (forge level).
#pragma once

namespace Games {

enum class LogParameterType { LevelBattle = 0, LevelRarity = 1 };

}  // namespace Games
