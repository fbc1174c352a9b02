/*
 * Picks the music or the sound settings by category, and clamps volumes on reading as well as on
 * writing, because GetVolumeVar lets a caller store an unclamped value.
 */
#include "core/audio_setting.h"

#include <algorithm>
#include <cmath>

namespace Korvex::Core {

namespace {

// NaN is tested first because std::clamp would return it unchanged.
float Clamped(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

}  // namespace

bool AudioSetting::IsOn(AudioCategory category) const {
  return category == AudioCategory::Music ? IsMusicOn.Value() : IsSoundOn.Value();
}

float AudioSetting::GetVolume(AudioCategory category) const {
  if (!IsOn(category)) return 0;
  return Clamped(category == AudioCategory::Music ? MusicVolume.Value() : SoundVolume.Value());
}

FloatVar& AudioSetting::GetVolumeVar(AudioCategory category) {
  return category == AudioCategory::Music ? MusicVolume : SoundVolume;
}

void AudioSetting::SetVolume(AudioCategory category, float value) {
  GetVolumeVar(category).SetValue(Clamped(value));
}

}  // namespace Korvex::Core
