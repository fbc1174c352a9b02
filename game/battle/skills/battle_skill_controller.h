// Holds the battle skills of the running fight, ticks their cooldowns in game seconds while a fight runs,
// casts every ready skill by itself while auto-cast is on, and lays out the skill bar's slots. Each fight
// start clears the skills; once the fight's units are spawned the hero's skill is registered anew, on its
// full cooldown. Pet skills register themselves with their pets.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/mono_singleton.h"
#include "game/battle/battle_skill_config.h"
#include "game/battle/skills/battle_skill_data_save.h"
#include "game/battle/skills/battle_skill_slot_data.h"
#include "game/battle/skills/i_battle_skill.h"

namespace Games {

class BattleSkillController : public Korvex::Core::MonoSingleton<BattleSkillController> {
 public:
  // The configuration table's slot limits, or the defaults while it is not loaded.
  const BattleSkillConfig& Config() const;
  bool IsAutoSkill();
  void SetAutoSkill(bool value);
  const std::vector<IBattleSkill*>& RegisteredSkills() const { return _registeredSkills; }
  const std::vector<BattleSkillSlotData>& VisibleSlots() const { return _visibleSlots; }

  // Ignores an absent or already registered skill. The caller keeps the skill alive while registered.
  void RegisterSkill(IBattleSkill* skill);
  void UnregisterSkill(IBattleSkill* skill);
  // Null for an index outside the slots.
  const BattleSkillSlotData* GetVisibleSlot(int index) const;
  void ClearSkills();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  Games::BattleSkillDataSave& BattleSkillDataSave();
  void RebuildVisibleSlots();
  void RegisterPlayerSkill();

  std::optional<Games::BattleSkillDataSave> _record;
  BattleSkillConfig _fallbackConfig;
  std::vector<IBattleSkill*> _registeredSkills;
  std::vector<BattleSkillSlotData> _visibleSlots;
  // The hero's skill of this fight, owned here.
  std::unique_ptr<IBattleSkill> _playerSkill;
  std::unique_ptr<IBattleSkill> _retiredPlayerSkill;
};

}  // namespace Games
