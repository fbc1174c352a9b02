/*
 * Registers the list of sound definitions as a configuration asset and loads a definition by its
 * reference's key.
 */
#include "core/audio_database.h"

#include "core/config_assets.h"
#include "platform/content/content.h"

namespace Korvex::Core {

KX_CONFIG_ASSET(AudioDatabase);

engine::Handle<AudioIdentity> AudioIdentityReference::LoadAssetAsync() const {
  return RuntimeKeyIsValid() ? engine::Content::Load<AudioIdentity>(key_) : engine::Handle<AudioIdentity>();
}

}  // namespace Korvex::Core
