/*
 * Registers the loader that turns a content entry into a sound clip, registers the sound
 * definitions as configuration assets, and supplies the typed load of the two kinds of audio
 * reference.
 */
#include "core/audio_identity.h"

#include "core/audio_database.h"
#include "core/config_assets.h"
#include "platform/content/content.h"

namespace Korvex::Core {

namespace {

// Clips load by catalogue identifier or by their path under the content folder.
bool RegisterClipLoader() {
  engine::Content::RegisterLoader<engine::AudioClip>(
      [](const engine::AssetEntry& entry, std::string& error) -> std::shared_ptr<engine::AudioClip> {
        // The entry's own path wins; only an entry without one is located by its identifier.
        std::filesystem::path file = entry.path.empty() ? engine::Content::Locate(entry.id) : entry.path;
        if (file.empty()) {
          error = "No sound '" + entry.id + "' in the content folder";
          return nullptr;
        }
        std::shared_ptr<engine::AudioClip> clip = engine::AudioClip::Load(file.string());
        if (!clip) error = "Sound '" + entry.id + "' cannot be read";
        return clip;
      });
  return true;
}

[[maybe_unused]] const bool clipLoader = RegisterClipLoader();

}  // namespace

KX_CONFIG_ASSET(AudioIdentity);
KX_CONFIG_ASSET(AudioDatabase);

template <typename T>
engine::Handle<T> AudioAssetReference<T>::LoadAssetAsync() const {
  return DataReference::LoadAssetAsync<T>();
}

// The template body is visible only in this file, so callers elsewhere link against these two
// instances.
template class AudioAssetReference<engine::AudioClip>;
template class AudioAssetReference<AudioIdentity>;

}  // namespace Korvex::Core
