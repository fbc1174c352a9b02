// The loot orbs of a campaign wave: each killed enemy drops one to five orbs around where it fell; when the
// wave is won they fly to the hero and, once the last arrives, the wave's loot experience goes to the forge
// level. A lost wave clears them without experience.
#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

namespace Games {

class LootDrop;

class CampaignLootExp : public engine::Component {
 public:
  static constexpr int MinLootCount = 1;
  static constexpr int MaxLootCount = 5;

  float dropSpreadRadius = 0.5f;
  // Seconds; the largest random delay before an orb's drop starts.
  float dropStaggerMax = 0.08f;

  void OnStartBattle(int level, int wave);
  // Drops the orbs of one killed enemy around the point.
  void Spawn(engine::Vec2 pos);
  // From the saved campaign level L: L or L + 1, kept within 1 to 5.
  int RollLootDropCount() const;
  void OnClean();
  int ExpCompleteWave() const { return _expCompleteWave; }
  size_t OrbCount() const { return _lootDropList.size(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnLevelLost(int level);
  void OnLevelWin(int level);
  engine::Routine IMoveLootExp();

  std::vector<engine::Ref<LootDrop>> _lootDropList;
  engine::RoutineHandle _moveLootExp;
  int _expCompleteWave = 0;
};

}  // namespace Games
