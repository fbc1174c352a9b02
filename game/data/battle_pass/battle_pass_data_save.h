// The battle pass record: the ids of the milestones claimed on each track.
#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/base_data_save.h"
#include "game/data/battle_pass/battle_pass_rank.h"

namespace Games {

class BattlePassDataSave : public Korvex::Core::BaseDataSave<BattlePassDataSave> {
 public:
  std::vector<int> ClaimedFree;
  std::vector<int> ClaimedPremium;

  std::string Key() const override { return "pl_battle_pass_data"; }
  std::string TypeName() const override { return "BattlePassDataSave"; }

  // Premium reads ClaimedPremium; every other track ClaimedFree.
  bool IsClaimed(BattlePassRank rank, int id) const;
  // Adds the id and saves; an id already listed changes nothing.
  void MarkClaimed(BattlePassRank rank, int id);

 protected:
  void InitDefault() override;
  void InitHasKey() override {}

 private:
  KX_DATA_SAVE(BattlePassDataSave, ClaimedFree, ClaimedPremium)
};

}  // namespace Games
