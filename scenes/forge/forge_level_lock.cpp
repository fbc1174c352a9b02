/*
 * Keeps a padlock in step with the forge level.
 */
#include "scenes/forge/forge_level_lock.h"

#include "game/data/forge/so_rarity_config_data.h"
#include "game/data/signals/game_signal.h"
#include "platform/scene/object.h"

namespace scenes::forge {

void ForgeLevelLock::OnEnable() {
  // Level signals are heard only while enabled, so each enable first catches up with the current
  // level.
  OnUpdateLevel(Games::SORarityConfigData::CurrentForgeLevel());
  Games::GameSignal::Game::LevelRarity::OnUpdateLevel.Add(this, &ForgeLevelLock::OnUpdateLevel);
}

void ForgeLevelLock::OnDisable() {
  Games::GameSignal::Game::LevelRarity::OnUpdateLevel.Remove(this, &ForgeLevelLock::OnUpdateLevel);
}

void ForgeLevelLock::OnUpdateLevel(int level) {
  // With levelCanUse 2, levels 0 and 1 show the lock.
  if (lock) lock->SetActive(level < levelCanUse);
}

}  // namespace scenes::forge
