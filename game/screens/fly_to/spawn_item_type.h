// The kinds of reward icon that fly to their place on screen, and the places they fly to.
#pragma once

#include <boost/describe/enum.hpp>

namespace Games {

enum class SpawnItemType {
  RwBrick = 50,
  RwMiningGoldPickaxe = 100,
  RwMiningDrill = 101,
  RwMiningPickaxe = 102,
  RwBonePet = 150,
  RwDungeonKeyDragon = 200,
  RwDungeonKeyZombie = 201,
};
BOOST_DESCRIBE_ENUM(SpawnItemType, RwBrick, RwMiningGoldPickaxe, RwMiningDrill, RwMiningPickaxe, RwBonePet,
                    RwDungeonKeyDragon, RwDungeonKeyZombie)

enum class DestinationType { None = 0, RwMining = 100, RwPet = 150, RwDungeon = 200 };
BOOST_DESCRIBE_ENUM(DestinationType, None, RwMining, RwPet, RwDungeon)

}  // namespace Games
