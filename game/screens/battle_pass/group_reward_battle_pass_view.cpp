/*
 * Fills one row from a milestone and keeps the pointer, so that the refresh signal can run the
 * same Init again with new claim states.
 */
#include "game/screens/battle_pass/group_reward_battle_pass_view.h"

#include <algorithm>

#include "game/data/battle_pass/so_battle_pass_data.h"
#include "game/data/signals/game_signal.h"
#include "platform/text/text_format.h"

namespace Games {

void GroupRewardBattlePassView::OnEnable() {
  GameSignal::BattlePass::OnRefreshViewBattlePass.Add(this,
                                                      &GroupRewardBattlePassView::OnRefreshViewBattlePass);
}

void GroupRewardBattlePassView::OnDisable() {
  GameSignal::BattlePass::OnRefreshViewBattlePass.Remove(this,
                                                         &GroupRewardBattlePassView::OnRefreshViewBattlePass);
}

void GroupRewardBattlePassView::Init(const BattlePassMilestoneData* milestone) {
  _data = milestone;
  if (itemFreeReward) itemFreeReward->Init(milestone, BattlePassRank::Free);
  if (itemPremiumReward) itemPremiumReward->Init(milestone, BattlePassRank::Premium);
  // Level and wave are shown as at least 1, so 0 and 0 read "1-1". A null milestone leaves the old
  // text in place.
  if (levelTxt && milestone)
    levelTxt->SetValue(
        engine::Format("{0}-{1}", std::max(milestone->level, 1), std::max(milestone->wave, 1)));
  SetupProgress();
}

void GroupRewardBattlePassView::SetupProgress() {
  if (!progressFill) return;
  const SOBattlePassData* pass = SOBattlePassData::Instance();
  // The bar is either full or empty, never partial, and stays empty without a table.
  progressFill->SetFillAmount(pass && pass->IsReached(_data) ? 1.0f : 0.0f);
}

void GroupRewardBattlePassView::OnRefreshViewBattlePass() {
  // A row that holds no milestone ignores the signal.
  if (_data) Init(_data);
}

}  // namespace Games
