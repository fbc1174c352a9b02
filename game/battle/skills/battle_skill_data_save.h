// The auto-cast switch of the battle skills, kept across fights and restarts; off in a new record.
#pragma once

#include <string>

#include "core/base_data_save.h"

namespace Games {

class BattleSkillDataSave : public Korvex::Core::BaseDataSave<BattleSkillDataSave> {
 public:
  bool IsAutoSkill = false;

  std::string Key() const override { return "pl_battle_skill_data"; }
  std::string TypeName() const override { return "BattleSkillDataSave"; }
  // Stores, saves and announces a change; an unchanged value does nothing.
  void SetIsAutoSkill(bool value);

 protected:
  void InitDefault() override { IsAutoSkill = false; }
  void InitHasKey() override {}

  KX_DATA_SAVE(BattleSkillDataSave, IsAutoSkill)
};

}  // namespace Games
