/*
 * Changes one field at a time and saves before dispatching that field's own signal, so a listener
 * finds the new value already stored.
 */
#include "game/data/profile/profile_data_save.h"

#include "game/data/signals/game_signal.h"
#include "platform/base/random.h"

namespace Games {

void ProfileDataSave::SetNickname(const std::string& nickName) {
  currentNickName = nickName;
  Save();
  GameSignal::UI::Profile::OnChangeNickname.Dispatch();
}

void ProfileDataSave::SetIdAvatar(int idAvatar) {
  // Stored without a range check; CurrentAvatarSprite handles an index outside the list when
  // reading.
  currentIdAvatar = idAvatar;
  Save();
  GameSignal::UI::Profile::OnChangeAvatar.Dispatch();
}

void ProfileDataSave::InitDefault() {
  currentNickName = "character" + std::to_string(engine::Random::Range(0, 10));
  currentIdAvatar = 0;
}

}  // namespace Games
