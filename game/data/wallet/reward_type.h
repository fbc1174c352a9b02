// The kinds of reward and the one reward shape of battle pass milestones and shop deals.
#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

namespace Games {

enum class RewardType {
  Gem = 0,
  Brick = 10,
  Bone = 11,
  DungeonKeyDragon = 20,
  DungeonKeyZombie = 21,
  MiningDrill = 30,
  MiningPickaxe = 31,
  MiningGoldPickaxe = 32
};
BOOST_DESCRIBE_ENUM(RewardType, Gem, Brick, Bone, DungeonKeyDragon, DungeonKeyZombie, MiningDrill,
                    MiningPickaxe, MiningGoldPickaxe)

struct RewardData {
  Games::RewardType RewardType = Games::RewardType::Gem;
  int amountRw = 0;
};
BOOST_DESCRIBE_STRUCT(RewardData, (), (RewardType, amountRw))

struct RewardBattleData : RewardData {};
BOOST_DESCRIBE_STRUCT(RewardBattleData, (RewardData), ())

}  // namespace Games
