// One track of one battle pass milestone: its rewards, and a button whose picture shows whether the track
// waits for the campaign, can be claimed, or has been claimed. A press claims a claimable track.
#pragma once

#include <vector>

#include "game/data/battle_pass/battle_pass_milestone_data.h"
#include "game/data/battle_pass/battle_pass_rank.h"
#include "game/data/battle_pass/status_reward_battle_pass.h"
#include "game/screens/battle_pass/reward_view.h"
#include "platform/canvas/button.h"
#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace Games {

class ItemRewardBattlePass : public engine::Component {
 public:
  // Its image shows the status.
  engine::Ref<engine::Button> myBtn;
  std::vector<engine::Ref<RewardView>> rewardViews;
  // The first two may be absent.
  engine::Ref<engine::Object> lockedObj;
  engine::Ref<engine::Object> claimedObj;
  engine::Ref<engine::Object> iconNotifyObj;

  // The milestone belongs to the battle pass table, which lives as long as the game.
  void Init(const BattlePassMilestoneData* milestone, BattlePassRank rank);
  void RefreshStatus();
  void StatusView();

  StatusRewardBattlePass CurrentStatus() const { return _currentStatusReward; }
  BattlePassRank Rank() const { return _rank; }

 protected:
  void Awake() override;

 private:
  void OnClickMyButton();

  const BattlePassMilestoneData* _milestone = nullptr;
  BattlePassRank _rank = BattlePassRank::Free;
  StatusRewardBattlePass _currentStatusReward = StatusRewardBattlePass::CanNotClaim;
};

}  // namespace Games
