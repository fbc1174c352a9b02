// The campaign progress: the level and wave the hero fights next, both 0-based.
#pragma once

#include <string>

#include "core/base_data_save.h"

namespace Games::Scripts::Model {

class PlayerProgressData : public Korvex::Core::BaseDataSave<PlayerProgressData> {
 public:
  int CurrentLevel = 0;
  int CurrentWave = 0;

  std::string Key() const override { return "pl_progress_data"; }

  // Stores both, each raised to 0 when negative, and saves; announces a level change when `level`
  // differs from the level stored before.
  void SetStage(int level, int wave);
  // From `level` at or past the current one: the next level at wave 0, saved and announced.
  void LevelUp(int level);
  // The next wave, limited to 0..totalWave, saved; no signal.
  void WaveUp(int totalWave);

 protected:
  void InitDefault() override;
  // A stored level or wave below 0 is read as 0.
  void InitHasKey() override;

  KX_DATA_SAVE(PlayerProgressData, CurrentLevel, CurrentWave)
};

}  // namespace Games::Scripts::Model
