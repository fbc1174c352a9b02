/*
 * Shows the rewards of one track of a milestone and claims them on a click. Init picks the rewards
 * by rank, then RefreshStatus stores the status that StatusView draws and the click handler tests.
 * A claim does not redraw the item here; that takes another Init or RefreshStatus.
 */
#include "game/screens/battle_pass/item_reward_battle_pass.h"

#include <cstddef>
#include <span>

#include "game/data/battle_pass/so_battle_pass_data.h"
#include "game/screens/notify/notify_ui_handler.h"
#include "platform/canvas/image.h"
#include "platform/render/sprites.h"

namespace Games {

void ItemRewardBattlePass::Awake() {
  if (myBtn) myBtn->OnClick().Add(this, &ItemRewardBattlePass::OnClickMyButton);
}

void ItemRewardBattlePass::Init(const BattlePassMilestoneData* milestone, BattlePassRank rank) {
  _milestone = milestone;
  _rank = rank;
  std::span<const RewardBattleData> rewards;
  if (milestone)
    rewards = rank == BattlePassRank::Premium ? milestone->PremiumRewards() : milestone->FreeRewards();
  for (size_t i = 0; i < rewardViews.size(); ++i) {
    RewardView* view = rewardViews[i].Get();
    if (!view) continue;
    const bool shown = i < rewards.size();
    // The views are reused, so those left over are hidden: with three views and two rewards, the
    // third is switched off.
    view->Owner().SetActive(shown);
    if (shown) view->Setup(rewards[i].RewardType, rewards[i].amountRw);
  }
  RefreshStatus();
}

void ItemRewardBattlePass::RefreshStatus() {
  if (!_milestone) return;
  SOBattlePassData* pass = SOBattlePassData::Instance();
  if (!pass) return;
  _currentStatusReward = pass->GetStatus(_milestone, _rank);
  StatusView();
}

void ItemRewardBattlePass::StatusView() {
  const StatusRewardBattlePass status = _currentStatusReward;
  if (claimedObj) claimedObj->SetActive(status == StatusRewardBattlePass::Claimed);
  // The lock marks only the premium track; a free item that cannot be claimed yet shows no lock.
  if (lockedObj)
    lockedObj->SetActive(status == StatusRewardBattlePass::CanNotClaim && _rank == BattlePassRank::Premium);
  if (iconNotifyObj) iconNotifyObj->SetActive(status == StatusRewardBattlePass::CanClaim);
  SOBattlePassData* pass = SOBattlePassData::Instance();
  engine::Image* image = myBtn ? myBtn->Get<engine::Image>() : nullptr;
  if (pass && image) image->SetSprite(engine::render::Sprites::Get(pass->GetColor(status)));
}

void ItemRewardBattlePass::OnClickMyButton() {
  // Tests the status stored at the last refresh. ClaimReward has the final say, and the
  // notification goes out only if it succeeds.
  if (_currentStatusReward != StatusRewardBattlePass::CanClaim) return;
  SOBattlePassData* pass = SOBattlePassData::Instance();
  if (!pass) return;
  const engine::Vec3 at = GetTransform().Position();
  if (pass->ClaimReward(_milestone, _rank, {at.x, at.y})) NotifyUIHandler::Notify.Dispatch();
}

}  // namespace Games
