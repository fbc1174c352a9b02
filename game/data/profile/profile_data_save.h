// The player's profile record: the nickname and the index of the chosen avatar.
#pragma once

#include <string>

#include "core/base_data_save.h"

namespace Games {

class ProfileDataSave : public Korvex::Core::BaseDataSave<ProfileDataSave> {
 public:
  std::string currentNickName;
  int currentIdAvatar = 0;

  std::string Key() const override { return "pl_profile_data"; }
  std::string TypeName() const override { return "ProfileDataSave"; }

  // Stores, saves and announces the change; the nickname popup checks the text first.
  void SetNickname(const std::string& nickName);
  // An index into the profile table's avatars.
  void SetIdAvatar(int idAvatar);

 protected:
  // "character" and one random digit, drawn once when the record is first made.
  void InitDefault() override;
  void InitHasKey() override {}

  KX_DATA_SAVE(ProfileDataSave, currentNickName, currentIdAvatar)
};

}  // namespace Games
