// The offline-earnings table: how long an absence must be to earn, how much of it counts, and the bricks
// and loot experience an hour of absence earns per forge level.
#pragma once

#include <cstdint>

#include <boost/describe/class.hpp>

#include "core/scriptable_object_singleton.h"

namespace Games {

class SOOfflineEarningGameData : public Korvex::Core::ScriptableObjectSingleton<SOOfflineEarningGameData> {
 public:
  // Defined beside the class's registration, so that every user links it in.
  static SOOfflineEarningGameData* Instance();

  int64_t minOfflineSeconds = 60;
  // The longest absence that counts (4 h).
  int64_t maxOfflineSeconds = 14400;
  // Read by the offline-earnings popup for the claim after a rewarded ad.
  int adsMultiplier = 2;
  float BaseExpLootPerHour = 10000;
  float BaseBrickPerHour = 10000;

  // The 0-based forge level; 0 without the forge table.
  static int _currentLevel();
  // The base times the forge level, kept between 10 and 10,000 loot experience or 1,000 bricks an hour.
  float ExpLootPerHour() const;
  float BrickPerHour() const;
  // The earnings of an absence, counted up to maxOfflineSeconds and rounded half to even.
  int64_t GetExpLoot(int64_t offlineSeconds) const;
  int GetBrick(int64_t offlineSeconds) const;
  // False for an absence under minOfflineSeconds, a negative one (the clock moved back) included.
  bool CanClaimOfflineReward(int64_t offlineSeconds) const;

 private:
  float CountedHours(int64_t offlineSeconds) const;

  BOOST_DESCRIBE_CLASS(SOOfflineEarningGameData, (),
                       (minOfflineSeconds, maxOfflineSeconds, adsMultiplier, BaseExpLootPerHour,
                        BaseBrickPerHour),
                       (), ())
};

}  // namespace Games
