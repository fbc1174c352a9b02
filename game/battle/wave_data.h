// One wave definition of a battle mode: which enemies spawn, when and how many.
#pragma once

#include <vector>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

namespace Games {

struct WaveData {
  enum class EnemyNameType { melee = 0, range = 1 };
  BOOST_DESCRIBE_NESTED_ENUM(EnemyNameType, melee, range)

  struct EnemySpawnInfo {
    EnemyNameType enemyNameType = EnemyNameType::melee;
    // Seconds from the start of the wave.
    float spawnTime = 0;
    int amount = 0;

    BOOST_DESCRIBE_CLASS(EnemySpawnInfo, (), (enemyNameType, spawnTime, amount), (), ())
  };

  int waveIndex = 0;
  std::vector<EnemySpawnInfo> enemySpawns;

  int TotalAmountEnemy() const {
    int total = 0;
    for (const EnemySpawnInfo& spawn : enemySpawns) total += spawn.amount;
    return total;
  }
};
BOOST_DESCRIBE_STRUCT(WaveData, (), (waveIndex, enemySpawns))

}  // namespace Games
