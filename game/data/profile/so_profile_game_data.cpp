/*
 * Combines the avatar table with the player's record, which both read accessors reach through the
 * method that creates it on first use.
 */
#include "game/data/profile/so_profile_game_data.h"

#include "core/config_assets.h"

namespace Games {

KX_CONFIG_ASSET(SOProfileGameData);

SOProfileGameData* SOProfileGameData::Instance() { return ScriptableObjectSingleton::Instance(); }

ProfileDataSave& SOProfileGameData::ProfileDataSave() {
  // Before `::` the name means the class, because lookup there ignores functions, so this does not
  // call the method itself.
  if (!_profileDataSave) _profileDataSave = ProfileDataSave::Create();
  return *_profileDataSave;
}

const std::string& SOProfileGameData::CurrentNickname() { return ProfileDataSave().currentNickName; }

std::string SOProfileGameData::CurrentAvatarSprite() {
  if (avatars.empty()) return {};
  const int index = ProfileDataSave().currentIdAvatar;
  // Index 7 in a list of 5 avatars falls through to the first one.
  if (index >= 0 && index < static_cast<int>(avatars.size())) return avatars[index].IconAvatar;
  return avatars.front().IconAvatar;
}

}  // namespace Games
