// The battle pass: milestones over the campaign, each with a free and a premium track claimed once
// the saved campaign stage reaches the milestone, and the player's claims.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/scriptable_object_singleton.h"
#include "game/data/battle_pass/battle_pass_data_save.h"
#include "game/data/battle_pass/battle_pass_milestone_data.h"
#include "game/data/battle_pass/battle_pass_rank.h"
#include "game/data/battle_pass/status_reward_battle_pass.h"
#include "platform/base/math.h"

namespace Games {

class SOBattlePassData : public Korvex::Core::ScriptableObjectSingleton<SOBattlePassData> {
 public:
  // Defined beside the class's registration, so that every user links it in.
  static SOBattlePassData* Instance();

  static constexpr std::string_view RewardSource = "battle_pass";

  std::vector<BattlePassMilestoneData> listReward;
  // Sprite ids of a reward by status.
  std::string CanClaimSprite;
  std::string CanNotClaimSprite;
  std::string ClaimedSprite;

  // Loaded or created on first use and kept.
  Games::BattlePassDataSave& BattlePassDataSave();

  // A missing milestone is unreached.
  bool IsReached(const BattlePassMilestoneData* data) const;
  StatusRewardBattlePass GetStatus(const BattlePassMilestoneData* data, BattlePassRank rank);
  bool CanClaimAnyReward();
  // Grants the track's rewards, marks it claimed and announces it; false, changing nothing, when the
  // track cannot be claimed.
  bool ClaimReward(const BattlePassMilestoneData* data, BattlePassRank rank, engine::Vec2 posVfx = {});
  // A reward of 0 or less grants nothing.
  static void GrantReward(const RewardBattleData* reward, engine::Vec2 posVfx = {});
  const std::string& GetColor(StatusRewardBattlePass status) const;

 private:
  std::optional<Games::BattlePassDataSave> _battlePassDataSave;

  BOOST_DESCRIBE_CLASS(SOBattlePassData, (), (listReward, CanClaimSprite, CanNotClaimSprite, ClaimedSprite),
                       (), ())
};

}  // namespace Games
