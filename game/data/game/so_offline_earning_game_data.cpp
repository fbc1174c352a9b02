/*
 * Turns an absence in seconds into loot experience and bricks: the hours that count times an
 * hourly rate set by the forge level. The level is read anew for each result, so an absence is
 * paid at the rate of the moment it is worked out.
 */
#include "game/data/game/so_offline_earning_game_data.h"

#include <algorithm>

#include "core/config_assets.h"
#include "game/data/forge/so_rarity_config_data.h"
#include "platform/base/numbers.h"

namespace Games {

KX_CONFIG_ASSET(SOOfflineEarningGameData);

SOOfflineEarningGameData* SOOfflineEarningGameData::Instance() {
  return ScriptableObjectSingleton::Instance();
}

int SOOfflineEarningGameData::_currentLevel() { return SORarityConfigData::CurrentForgeLevel(); }

float SOOfflineEarningGameData::ExpLootPerHour() const {
  // With a base of 10,000, level 0 gives 0 and is raised to 10; level 2 gives 20,000 and is cut to
  // 10,000.
  return std::clamp(BaseExpLootPerHour * static_cast<float>(_currentLevel()), 10.0f, 10000.0f);
}

float SOOfflineEarningGameData::BrickPerHour() const {
  return std::clamp(BaseBrickPerHour * static_cast<float>(_currentLevel()), 10.0f, 1000.0f);
}

float SOOfflineEarningGameData::CountedHours(int64_t offlineSeconds) const {
  // With the 14,400 s cap, 18,000 s counts as 4 hours.
  const float counted = std::min(static_cast<float>(offlineSeconds), static_cast<float>(maxOfflineSeconds));
  return counted / 3600.0f;
}

int64_t SOOfflineEarningGameData::GetExpLoot(int64_t offlineSeconds) const {
  return engine::RoundToInt(CountedHours(offlineSeconds) * ExpLootPerHour());
}

int SOOfflineEarningGameData::GetBrick(int64_t offlineSeconds) const {
  return engine::RoundToInt(CountedHours(offlineSeconds) * BrickPerHour());
}

bool SOOfflineEarningGameData::CanClaimOfflineReward(int64_t offlineSeconds) const {
  return offlineSeconds >= minOfflineSeconds;
}

}  // namespace Games
