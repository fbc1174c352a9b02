// The player's start in "Main": the very first start grants the starting bricks; every later start takes
// the absence since the player last left and decides whether to offer the weapon pack and the offline
// earnings. The time of leaving is stored on pause, on every focus change and on quit, and every 30 s of
// play, so that a run that ends without quitting is taken for absence from its last 30 s only.
#pragma once

#include <cstdint>
#include <optional>

#include "game/data/game/user_date_save.h"
#include "platform/scene/component.h"

namespace Games {

class User : public engine::Component {
 public:
  static constexpr float kFirstStartBricks = 150;

  // Loaded or created on first use and kept.
  Games::UserDateSave& UserDateSave();
  // The 0-based forge level; 0 without the forge table.
  static int _currentLevel();

  // True when this start offers the weapon pack: forge level above 2 and the pack not granted yet.
  bool TriggerPack();
  // Takes the absence since the stored offline time and stores now at once, so that an absence is counted
  // by one start only; true when it earns offline rewards (see OfflineSeconds). Needs the offline table.
  bool ShowOfflineEarning();
  // The absence this start took, uncapped; none before it or on the very first start.
  std::optional<int64_t> OfflineSeconds() const { return offlineSeconds_; }
  void SaveLastOfflineTime();

 protected:
  // The start check.
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnPauseChanged(bool paused);
  void OnFocusChanged(bool focused);
  void OnSecondTick();

  std::optional<Games::UserDateSave> userDateSave_;
  std::optional<int64_t> offlineSeconds_;
};

}  // namespace Games
