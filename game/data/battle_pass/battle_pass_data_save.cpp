/*
 * Keeps one list of claimed milestone ids per track and saves the record as soon as a new claim is
 * added.
 */
#include "game/data/battle_pass/battle_pass_data_save.h"

#include <algorithm>

namespace Games {

void BattlePassDataSave::InitDefault() {
  ClaimedFree.clear();
  ClaimedPremium.clear();
}

bool BattlePassDataSave::IsClaimed(BattlePassRank rank, int id) const {
  const std::vector<int>& claimed = rank == BattlePassRank::Premium ? ClaimedPremium : ClaimedFree;
  return std::find(claimed.begin(), claimed.end(), id) != claimed.end();
}

void BattlePassDataSave::MarkClaimed(BattlePassRank rank, int id) {
  // Returning early keeps an id from being listed twice and spares a save.
  if (IsClaimed(rank, id)) return;
  (rank == BattlePassRank::Premium ? ClaimedPremium : ClaimedFree).push_back(id);
  Save();
}

}  // namespace Games
