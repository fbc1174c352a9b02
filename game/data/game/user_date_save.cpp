/*
 * Both setters write the record through at once, so a run that ends abruptly keeps the last values
 * stored.
 */
#include "game/data/game/user_date_save.h"

#include "game/data/time/game_time.h"

namespace Games {

void UserDateSave::CompleteFirstLogin() {
  IsFirstLogin = false;
  Save();
}

void UserDateSave::SaveLastOfflineTime(int64_t time) {
  LastOfflineTime = time;
  Save();
}

void UserDateSave::InitDefault() {
  IsFirstLogin = true;
  LastOfflineTime = TimeCustom::GameTime::Now();
}

}  // namespace Games
