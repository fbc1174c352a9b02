// The game's own sound, music and remove-interstitials switches.
#pragma once

#include <string>

#include "core/singleton.h"
#include "game/data/player/constant.h"
#include "game/data/player/setting_var.h"

namespace Games::Scripts::Model {

class GameSettingsModel : public Korvex::Core::Singleton<GameSettingsModel> {
 public:
  // Nothing in the game reads the two sound switches; the framework's audio settings rule the sound.
  BooleanVar IsMusicOn{std::string(Constant::MusicKey), true};
  BooleanVar IsSoundOn{std::string(Constant::SoundKey), true};
  // Set by nothing in the game; the interstitial rule skips interstitials while it is on.
  BooleanVar IsRemoveAdsInter{std::string(Constant::REMOVE_ADS_INTER), false};

 private:
  friend class Korvex::Core::Singleton<GameSettingsModel>;
  GameSettingsModel() = default;
};

}  // namespace Games::Scripts::Model
