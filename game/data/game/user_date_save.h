// The player's start record: whether the very first start has been handled, and when the player last left.
#pragma once

#include <cstdint>
#include <string>

#include "core/base_data_save.h"

namespace Games {

class UserDateSave : public Korvex::Core::BaseDataSave<UserDateSave> {
 public:
  bool IsFirstLogin = true;
  // Unix seconds (UTC).
  int64_t LastOfflineTime = 0;

  std::string Key() const override { return "pl_user_data"; }
  std::string TypeName() const override { return "UserDateSave"; }

  void CompleteFirstLogin();
  void SaveLastOfflineTime(int64_t time);

 protected:
  // A first login, away since now.
  void InitDefault() override;
  void InitHasKey() override {}

  KX_DATA_SAVE(UserDateSave, IsFirstLogin, LastOfflineTime)
};

}  // namespace Games
