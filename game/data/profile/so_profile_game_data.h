// The profile table: the avatars the player picks from, and the player's profile record.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/scriptable_object_singleton.h"
#include "game/data/profile/profile_data_save.h"

namespace Games {

struct AvatarInfo {
  int Id = 0;
  // Sprite id.
  std::string IconAvatar;
};
BOOST_DESCRIBE_STRUCT(AvatarInfo, (), (Id, IconAvatar))

class SOProfileGameData : public Korvex::Core::ScriptableObjectSingleton<SOProfileGameData> {
 public:
  // Defined beside the class's registration, so that every user links it in.
  static SOProfileGameData* Instance();

  // The stored avatar is an index into this list.
  std::vector<AvatarInfo> avatars;

  // Loaded or created on first use and kept.
  Games::ProfileDataSave& ProfileDataSave();
  const std::string& CurrentNickname();
  // The chosen avatar's sprite, the first avatar's for an index outside the list; empty without avatars.
  std::string CurrentAvatarSprite();

 private:
  std::optional<Games::ProfileDataSave> _profileDataSave;

  BOOST_DESCRIBE_CLASS(SOProfileGameData, (), (avatars), (), ())
};

}  // namespace Games
