// The game's named sounds. Each asks the audio manager for the preloaded definition of that name and gives
// nothing when it is not loaded, so the caller plays nothing.
#pragma once

#include <string_view>

#include "core/audio_manager.h"

namespace Games {

class AudioID {
 public:
  using Identity = Korvex::Core::AudioManager::IdentityPtr;

  static Identity Get(std::string_view name);

  static Identity BGR_MUSIC() { return Get("BGR_MUSIC"); }
  static Identity ButtonClick() { return Get("ButtonClick"); }
  static Identity SFX_AttackMelee() { return Get("SFX_AttackMelee"); }
  static Identity SFX_AttackRange() { return Get("SFX_AttackRange"); }
  static Identity SFX_ExpCollect() { return Get("SFX_ExpCollect"); }
  static Identity SFX_GemCollect() { return Get("SFX_GemCollect"); }
  static Identity SFX_LevelRarityComplete() { return Get("SFX_LevelRarityComplete"); }
  static Identity SFX_open_door() { return Get("SFX_open_door"); }
  static Identity SFX_UpgradePetWing() { return Get("SFX_UpgradePetWing"); }
};

}  // namespace Games
