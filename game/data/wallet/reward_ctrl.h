// Grants the game's one reward shape by routing each kind to the wallet, the dungeon keys or the mining
// tools.
#pragma once

#include <span>
#include <string_view>

#include "game/data/wallet/reward_type.h"
#include "platform/base/math.h"

namespace Games {

class RewardCtrl {
 public:
  // The amount is amountRw times scale, saturated and raised to 0 when negative. Gems come with the gem
  // counter's fly-in whatever `useEffect` says.
  static void ClaimReward(const RewardData& rewarData, std::string_view source, engine::Vec2 posVfx = {},
                          bool useEffect = false, int scale = 1);
  // Each reward in list order; an error stops the list there, the rewards before it stay granted.
  static void ClaimReward(std::span<const RewardData> rewarDatas, std::string_view source,
                          engine::Vec2 posVfx = {}, bool useEffect = false, int scale = 1);

  // amountRw times scale, saturated to the int range and raised to 0 when negative.
  static int ScaledAmount(int amountRw, int scale);
};

}  // namespace Games
