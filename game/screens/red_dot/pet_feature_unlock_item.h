// The pet tab's lock: besides a forge level it knows the Zombie dungeon rule, which opens as soon as the
// first Zombie wave is collected.
#pragma once

#include "game/battle/battle_type.h"
#include "game/screens/red_dot/feature_unlock_item.h"

namespace Games {

class PetFeatureUnlockItem : public FeatureUnlockItem {
 public:
  bool IsUnlocked() const override;
  std::string GetLockDescription() const override;
  void OnLevelRarityChanged(int level);
  // Only a Zombie wave refreshes the lock.
  void OnDungeonWaveComplete(BattleType type);

  void SubscribeUnlockListeners() override;
  void UnsubscribeUnlockListeners() override;
};

}  // namespace Games
