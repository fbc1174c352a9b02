// The one-time button hints, grouped by feature with gaps in the numbering.
#pragma once

#include <boost/describe/enum.hpp>

namespace Games::Scripts::Tutorial {

// The member name, not its number, goes into the storage key: MiningButton is stored under
// "Tut_MiningButton". Renaming a member therefore loses its saved completion.
enum class TutorialType {
  LootButton = 0,
  AutoButton = 1,
  LevelRarityCompleteButton = 2,
  AutoLootButton = 3,
  NavDungeonDragonButton = 50,
  DungeonDragonButton = 51,
  DungeonEnterDragonButton = 52,
  NavDungeonZombieButton = 53,
  DungeonZombieButton = 54,
  DungeonEnterZombieButton = 55,
  MiningButton = 100,
  ToolMiningButton = 101,
  NavPetButton = 150,
  Summon100PetButton = 151,
  QuickPetButton = 152
};
// TutorialData::Key takes the names from this list; a member left out would yield the bare key
// "Tut_", shared with any other omitted one.
BOOST_DESCRIBE_ENUM(TutorialType, LootButton, AutoButton, LevelRarityCompleteButton, AutoLootButton,
                    NavDungeonDragonButton, DungeonDragonButton, DungeonEnterDragonButton,
                    NavDungeonZombieButton, DungeonZombieButton, DungeonEnterZombieButton, MiningButton,
                    ToolMiningButton, NavPetButton, Summon100PetButton, QuickPetButton)

}  // namespace Games::Scripts::Tutorial
