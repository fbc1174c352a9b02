// The exp boosts the player holds: the forge boost's end, the permanent booster pack, the running
// temporary packs and the permanent exchange packs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/base_data_save.h"

namespace Games {

struct ActiveTemporaryExpBoosterSave {
  std::string PackId;
  // Unix seconds (UTC).
  int64_t EndTimeUtc = 0;
};
BOOST_DESCRIBE_STRUCT(ActiveTemporaryExpBoosterSave, (), (PackId, EndTimeUtc))

struct OwnedPermanentExpBoosterSave {
  std::string PackId;
};
BOOST_DESCRIBE_STRUCT(OwnedPermanentExpBoosterSave, (), (PackId))

class ExpBoostSaveData : public Korvex::Core::BaseDataSave<ExpBoostSaveData> {
 public:
  // Unix seconds (UTC); 0 is none.
  int64_t ExpireForgeBoostTime = 0;
  bool IsOwnBoosterPermanent = false;
  std::vector<ActiveTemporaryExpBoosterSave> ActiveTemporaryBoosters;
  std::vector<OwnedPermanentExpBoosterSave> PermanentBoosters;

  std::string Key() const override { return "pl_exp_boost_data"; }
  std::string TypeName() const override { return "ExpBoostSaveData"; }

  bool HasPermanent(std::string_view packId) const;
  void AddPermanent(std::string_view packId);
  void PublicSave() const { Save(); }

 protected:
  void InitDefault() override;
  void InitHasKey() override {}

  KX_DATA_SAVE(ExpBoostSaveData, ExpireForgeBoostTime, IsOwnBoosterPermanent, ActiveTemporaryBoosters,
               PermanentBoosters)
};

}  // namespace Games
