// One battle pass milestone: a campaign stage, shown 1-based, and the rewards of its two tracks.
#pragma once

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include <boost/describe/class.hpp>

#include "game/data/wallet/reward_type.h"

namespace Games {

class BattlePassMilestoneData {
 public:
  BattlePassMilestoneData() = default;
  BattlePassMilestoneData(int id, int level, int wave, std::vector<RewardBattleData> freeRewards,
                          std::vector<RewardBattleData> premiumRewards)
      : id(id),
        level(level),
        wave(wave),
        freeRewards(std::move(freeRewards)),
        premiumRewards(std::move(premiumRewards)) {}

  int Id() const { return id; }
  // The campaign stage 0-based, never below 0.
  int LevelLogic() const { return std::max(level - 1, 0); }
  int WaveLogic() const { return std::max(wave - 1, 0); }
  std::span<const RewardBattleData> FreeRewards() const { return freeRewards; }
  std::span<const RewardBattleData> PremiumRewards() const { return premiumRewards; }

  // Public so that the table reader fills them; game code reads them through the accessors above.
  int id = 0;
  int level = 0;
  int wave = 0;
  std::vector<RewardBattleData> freeRewards;
  std::vector<RewardBattleData> premiumRewards;

  BOOST_DESCRIBE_CLASS(BattlePassMilestoneData, (), (id, level, wave, freeRewards, premiumRewards), (), ())
};

}  // namespace Games
