/*
 * The new value is saved before the signal goes out, so listeners read what is already stored.
 */
#include "game/battle/skills/battle_skill_data_save.h"

#include "game/data/signals/game_signal.h"

namespace Games {

void BattleSkillDataSave::SetIsAutoSkill(bool value) {
  if (IsAutoSkill == value) return;
  IsAutoSkill = value;
  Save();
  GameSignal::Game::BattleSkill::OnAutoSkillChanged.Dispatch();
}

}  // namespace Games
