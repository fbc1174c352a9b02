/*
 * Hands the audio manager a default-constructed identity to fill in by name.
 */
#include "game/data/game/audio_id.h"

namespace Games {

AudioID::Identity AudioID::Get(std::string_view name) {
  Identity identity;
  Korvex::Core::AudioManager::TryGetIdentity(name, identity);
  return identity;
}

}  // namespace Games
