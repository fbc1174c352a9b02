/*
 * Changes the level and wave and saves the record before the level signal goes out, so listeners
 * find the new values already stored.
 */
#include "game/data/player/player_progress_data.h"

#include <algorithm>

#include "game/data/signals/game_signal.h"
#include "platform/base/numbers.h"

namespace Games::Scripts::Model {

void PlayerProgressData::SetStage(int level, int wave) {
  const int before = CurrentLevel;
  CurrentLevel = std::max(0, level);
  CurrentWave = std::max(0, wave);
  Save();
  if (level != before) GameSignal::Data::OnLevelChange.Dispatch();
}

void PlayerProgressData::LevelUp(int level) {
  // Finishing an earlier level again changes nothing: with CurrentLevel 5, level 3 returns here,
  // while level 5 gives level 6 at wave 0.
  if (level < CurrentLevel) return;
  CurrentLevel = engine::SaturatingAdd(level, 1);
  CurrentWave = 0;
  Save();
  GameSignal::Data::OnLevelChange.Dispatch();
}

void PlayerProgressData::WaveUp(int totalWave) {
  // With totalWave 10, wave 9 becomes 10 and then stays there; a negative totalWave ends at 0
  // through the outer max.
  CurrentWave = std::max(0, std::min(engine::SaturatingAdd(CurrentWave, 1), totalWave));
  Save();
}

void PlayerProgressData::InitHasKey() {
  CurrentLevel = std::max(CurrentLevel, 0);
  CurrentWave = std::max(CurrentWave, 0);
}

void PlayerProgressData::InitDefault() {
  CurrentLevel = 0;
  CurrentWave = 0;
}

}  // namespace Games::Scripts::Model
