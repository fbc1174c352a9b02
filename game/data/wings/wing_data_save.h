// The player's wings: which tiers are crafted and at which level, and the tier the wing screen shows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/base_data_save.h"

namespace Games {

struct WingTierProgressSave {
  std::string WingId;
  // 0-based like item levels.
  int Level = 0;
  bool IsUnlocked = false;
};
BOOST_DESCRIBE_STRUCT(WingTierProgressSave, (), (WingId, Level, IsUnlocked))

class WingDataSave : public Korvex::Core::BaseDataSave<WingDataSave> {
 public:
  int selectedTierIndex = 0;
  std::vector<WingTierProgressSave> tierProgress;

  std::string Key() const override { return "pl_wing_data"; }
  std::string TypeName() const override { return "WingDataSave"; }

  WingTierProgressSave* GetById(std::string_view wingId);
  WingTierProgressSave& GetOrCreate(std::string_view wingId);
  void PublicSave() const { Save(); }

 protected:
  void InitDefault() override {
    selectedTierIndex = 0;
    tierProgress.clear();
  }
  void InitHasKey() override {}

  KX_DATA_SAVE(WingDataSave, selectedTierIndex, tierProgress)
};

}  // namespace Games
