// The player's four persisted audio settings (music on, sound on, music volume, sound volume), and the
// volume factor they give a category. The audio manager multiplies every volume it sets by that factor and
// listens to the four change signals. Made on first use; main thread only.
#pragma once

#include <string_view>

#include "core/audio_category.h"
#include "core/setting_var.h"
#include "core/singleton.h"

namespace Korvex::Core {

class AudioSetting : public Singleton<AudioSetting> {
 public:
  static constexpr std::string_view MusicKey = "audio_mk";
  static constexpr std::string_view SoundKey = "audio_sk";
  static constexpr std::string_view MusicVolumeKey = "audio_mvk";
  static constexpr std::string_view SoundVolumeKey = "audio_svk";

  BooleanVar IsMusicOn{std::string(MusicKey), true};
  BooleanVar IsSoundOn{std::string(SoundKey), true};
  FloatVar MusicVolume{std::string(MusicVolumeKey), 1};
  FloatVar SoundVolume{std::string(SoundVolumeKey), 1};

  // Music follows the music switch; effects and interface sounds follow the sound switch.
  bool IsOn(AudioCategory category) const;
  // 0 while the category is off, else its volume clamped to 0..1 (a stored NaN counts as 0).
  float GetVolume(AudioCategory category) const;
  FloatVar& GetVolumeVar(AudioCategory category);
  // Stores `value` clamped to 0..1 and signals it, also when it is unchanged.
  void SetVolume(AudioCategory category, float value);

 private:
  friend class Singleton<AudioSetting>;
  AudioSetting() = default;
};

}  // namespace Korvex::Core
