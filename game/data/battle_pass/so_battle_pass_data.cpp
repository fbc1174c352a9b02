/*
 * Works out the claim status of a milestone track from the saved campaign progress and the claim
 * record, and pays out its rewards. Claiming goes through GetStatus, so reach and earlier claims
 * are judged by the same rule the status display uses. The claim is recorded before the battle
 * pass signals go out, so their listeners already read the track as claimed.
 */
#include "game/data/battle_pass/so_battle_pass_data.h"

#include "core/config_assets.h"
#include "game/data/player/player_model.h"
#include "game/data/signals/game_signal.h"
#include "game/data/wallet/reward_ctrl.h"

namespace Games {

KX_CONFIG_ASSET(SOBattlePassData);

SOBattlePassData* SOBattlePassData::Instance() { return ScriptableObjectSingleton::Instance(); }

BattlePassDataSave& SOBattlePassData::BattlePassDataSave() {
  if (!_battlePassDataSave) _battlePassDataSave = BattlePassDataSave::Create();
  return *_battlePassDataSave;
}

bool SOBattlePassData::IsReached(const BattlePassMilestoneData* data) const {
  if (!data) return false;
  const Scripts::Model::PlayerProgressData& progress = Scripts::Model::PlayerModel::ProgressData();
  // The level decides first, the wave only on a tie. A milestone at level 2, wave 5 has logic
  // values 1 and 4: progress (1, 3) falls short, (1, 4) reaches it and (2, 0) is past it.
  if (progress.CurrentLevel > data->LevelLogic()) return true;
  return progress.CurrentLevel == data->LevelLogic() && progress.CurrentWave >= data->WaveLogic();
}

StatusRewardBattlePass SOBattlePassData::GetStatus(const BattlePassMilestoneData* data, BattlePassRank rank) {
  if (!data) return StatusRewardBattlePass::CanNotClaim;
  // Tested before reach, so a claimed track stays Claimed whatever the current progress says.
  if (BattlePassDataSave().IsClaimed(rank, data->Id())) return StatusRewardBattlePass::Claimed;
  return IsReached(data) ? StatusRewardBattlePass::CanClaim : StatusRewardBattlePass::CanNotClaim;
}

bool SOBattlePassData::CanClaimAnyReward() {
  for (const BattlePassMilestoneData& data : listReward) {
    if (GetStatus(&data, BattlePassRank::Free) == StatusRewardBattlePass::CanClaim ||
        GetStatus(&data, BattlePassRank::Premium) == StatusRewardBattlePass::CanClaim) {
      return true;
    }
  }
  return false;
}

bool SOBattlePassData::ClaimReward(const BattlePassMilestoneData* data, BattlePassRank rank,
                                   engine::Vec2 posVfx) {
  // A null milestone has the status CanNotClaim and leaves here, so data can be dereferenced
  // below.
  if (GetStatus(data, rank) != StatusRewardBattlePass::CanClaim) return false;
  for (const RewardBattleData& reward :
       rank == BattlePassRank::Premium ? data->PremiumRewards() : data->FreeRewards()) {
    GrantReward(&reward, posVfx);
  }
  BattlePassDataSave().MarkClaimed(rank, data->Id());
  GameSignal::BattlePass::OnClaimRewardBattlePass.Dispatch(rank);
  GameSignal::BattlePass::OnRefreshViewBattlePass.Dispatch();
  return true;
}

void SOBattlePassData::GrantReward(const RewardBattleData* reward, engine::Vec2 posVfx) {
  if (!reward || reward->amountRw <= 0) return;
  RewardCtrl::ClaimReward(*reward, RewardSource, posVfx);
}

const std::string& SOBattlePassData::GetColor(StatusRewardBattlePass status) const {
  if (status == StatusRewardBattlePass::Claimed) return ClaimedSprite;
  if (status == StatusRewardBattlePass::CanNotClaim) return CanNotClaimSprite;
  return CanClaimSprite;
}

}  // namespace Games
