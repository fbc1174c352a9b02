// What unlocks a feature: a forge level, nothing yet, or a first win in the Zombie dungeon.
#pragma once

#include <boost/describe/enum.hpp>

namespace Games {

enum class FeatureUnlockByType { ByChapter = 0, ByComingSoon = 1, ByDungeonZombie = 2 };
BOOST_DESCRIBE_ENUM(FeatureUnlockByType, ByChapter, ByComingSoon, ByDungeonZombie)

struct FeatureUnlockInfo {
  FeatureUnlockByType featureUnlockByType = FeatureUnlockByType::ByChapter;
  // The 0-based forge level that unlocks a ByChapter feature.
  int amount = 0;
};

}  // namespace Games
